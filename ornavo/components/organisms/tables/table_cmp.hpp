#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/atoms/buttons/button_cmp.hpp"
#include "ornavo/components/atoms/dropdowns/dropdown_cmp.hpp"
#include "ornavo/components/atoms/headers/header_cmp.hpp"
#include "ornavo/components/atoms/inputs/boolean_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/integer_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/select_input_alp_cmp.hpp"
#include "ornavo/components/atoms/inputs/select_input_cmp.hpp"
#include "ornavo/components/atoms/inputs/text_input_cmp.hpp"
#include "ornavo/components/atoms/paginations/pagination_cmp.hpp"
#include "ornavo/components/component.hpp"
#include "ornavo/components/markup_cache.hpp"
#include "ornavo/components/markup_once.hpp"
#include "ornavo/components/organisms/tables/cells_row.hpp"
#include "ornavo/components/organisms/tables/column.hpp"
#include "ornavo/components/organisms/tables/table_mod.hpp"
#include "ornavo/components/stencil_once.hpp"
#include "ornavo/dat/active_filter.hpp"
#include "ornavo/dat/entity.hpp"
#include "ornavo/dat/filter.hpp"
#include "ornavo/dat/filter_operation.hpp"
#include "ornavo/goc/html.hpp"

namespace components::organisms::tables {

// The kit's data table: a box bound to the client-side table object, a header-actions row
// (title, filter area, column choice, action links), the table itself and a footer with the
// item count and the page links. It keeps no state: filters, column choice and paging come
// back as query parameters of the page that holds the table.
struct TableCmp {
  using ColumnRefs = std::vector<std::shared_ptr<Column>>;

  std::shared_ptr<const components::atoms::buttons::ButtonCmp> Button;
  std::shared_ptr<const components::atoms::inputs::TextInputCmp> TextInput;
  std::shared_ptr<const components::atoms::inputs::BooleanInputCmp> BooleanInput;
  std::shared_ptr<const components::atoms::inputs::SelectInputCmp> SelectInput;
  std::shared_ptr<const components::atoms::inputs::SelectInputAlpCmp> SelectInputAlp;
  std::shared_ptr<const components::atoms::inputs::IntegerInputCmp> IntegerInput;
  std::shared_ptr<const components::atoms::dropdowns::DropdownCmp> Dropdown;
  std::shared_ptr<const components::atoms::headers::HeaderCmp> Header;
  std::shared_ptr<const components::Component> Component;
  std::shared_ptr<const components::atoms::paginations::PaginationCmp> Pagination;

  // Draws the table. Gives the caller's record a random TableId first when it has none.
  goc::HTML H(TableMod& mod) const;
  // The related-list form used inside detail pages: no filter area, no column choice.
  goc::HTML SubTable(TableMod& mod) const;
  // The checkbox column "_id", then the given columns, then the actions column "_actions".
  ColumnRefs Columns(const ColumnRefs& setToMerge) const;
  // Gives every column an equal width class when there are 2 to 6 of them; returns the list.
  ColumnRefs SetWidthsWithBestEffort(ColumnRefs columns) const;
  // The cell of a column that has nothing to show.
  goc::HTML EmptyCellRow() const;
  // A cell drawn the same in every row but for a few texts (a row's links): draw(texts...) as
  // std::string, cut once per key into a stencil and filled in for each row (see StencilOnce).
  // key must name everything the cell is drawn from but the texts (the kind of the rows).
  template <typename Draw, typename... Texts>
  goc::HTML StencilCell(std::string_view key, Draw&& draw, const Texts&... texts) const {
    return cells_.Get(*Component, key, std::forward<Draw>(draw), texts...);
  }

 private:
  // Frame, header and rows.
  goc::HTML headerActionsRow(const TableMod& mod) const;
  goc::HTML leftButtons(const TableMod& mod) const;
  goc::HTML rightButtons(const TableMod& mod) const;
  goc::HTML table(const TableMod& mod) const;
  goc::HTML tableHeader(const TableMod& mod) const;
  goc::HTML headerTitlesRow(const ColumnRefs& columns, const std::string& tableId) const;
  goc::HTML headerElement(const Column& column, const std::string& tableId) const;
  goc::HTML body(const TableMod& mod) const;
  goc::HTML bodyViaProvidedFunction(const TableMod& mod) const;
  goc::HTML row(const TableMod& mod, const dat::Entity& item) const;
  goc::HTML checkboxId(const TableMod& mod, const dat::Entity& item, std::size_t position) const;
  goc::HTML checkboxCell(std::string name, std::string id, std::string tableId) const;
  goc::HTML emptyTable(const TableMod& mod) const;
  goc::HTML bodyViaCells(const TableMod& mod) const;
  goc::HTML rowViaCells(const CellsRow& cellsRow) const;

  // Footer.
  goc::HTML footer(const TableMod& mod) const;
  goc::HTML footerRow(const TableMod& mod) const;
  goc::HTML footerCell(const TableMod& mod) const;
  goc::HTML footerContainer(const TableMod& mod) const;
  goc::HTML paginationCount(const TableMod& mod) const;
  goc::HTML pagination(const TableMod& mod) const;

  // Filter area.
  goc::HTML filtersContainer(const TableMod& mod) const;
  goc::HTML newFilterButton() const;
  goc::HTML newFilter(const TableMod& mod) const;
  goc::HTML filter(const TableMod& mod) const;
  goc::HTML filterChoice(const TableMod& mod) const;
  goc::HTML filterOperations(const TableMod& mod) const;
  goc::HTML filterOperation(const dat::Filter& filter) const;
  goc::HTML filterWidgets(const TableMod& mod) const;
  goc::HTML filterWidget(const dat::Filter& filter, const dat::FilterOperation& operation) const;
  goc::HTML createFilterButton() const;
  goc::HTML activeFilters(const TableMod& mod) const;
  goc::HTML activeFilter(const dat::ActiveFilter& activeFilter) const;

  // Column choice.
  goc::HTML selectColumnsContainer(const TableMod& mod) const;
  goc::HTML selectColumnsButton() const;
  goc::HTML selectColumnsForm(const TableMod& mod) const;
  goc::HTML columnField(const Column& column) const;
  goc::HTML columnCheckbox(const Column& column) const;

  // Drawing through the sub-components.
  goc::HTML iconLink(const std::string& icon, const std::string& link) const;
  goc::HTML textLink(const std::string& label, const std::string& link) const;
  goc::HTML title(const std::string& label) const;
  goc::HTML checkboxMenu(const std::vector<goc::HTML>& items) const;
  goc::HTML checkbox(const std::string& name, bool value, goc::Attr attr) const;
  goc::HTML yesNoSelect() const;
  goc::HTML pageLinks(const TableMod& mod) const;

  // The filter and column buttons, the same on every table.
  MarkupOnce newFilterButton_;
  MarkupOnce createFilterButton_;
  MarkupOnce selectColumnsButton_;
  // The filter choice of each set of filters a table offers.
  MarkupCache newFilter_;
  // The column choice of each set of columns.
  MarkupCache columnChoices_;
  // The table header of each set of columns, the same but for the table's id.
  StencilCache headers_;
  // The checkbox cell of every row, the same but for its name, the row's id and the table's.
  StencilOnce checkboxCell_;
  // The cells of StencilCell.
  StencilCache cells_;
};

}  // namespace components::organisms::tables
