#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/organisms/tables/cells_row.hpp"
#include "ornavo/components/organisms/tables/column.hpp"
#include "ornavo/components/organisms/tables/row_cell_func.hpp"
#include "ornavo/dat/entity.hpp"
#include "ornavo/dat/filter.hpp"
#include "ornavo/dat/pagination.hpp"
#include "ornavo/goc/html.hpp"

namespace components::organisms::tables {

// The options of one data-table rendering. The caller owns it; the table writes back only
// TableId (when it was empty) and, through SubTable, HideFiltering.
struct TableMod {
  std::string TableId{};
  std::vector<std::shared_ptr<Column>> Columns{};
  // Carried along for callers; rows are always drawn from Items or CellsRows.
  std::vector<goc::HTML> Rows{};
  bool RowsViaCells = false;
  std::vector<std::shared_ptr<CellsRow>> CellsRows{};
  std::vector<std::shared_ptr<const dat::Entity>> Items{};
  std::shared_ptr<dat::Pagination> Pagination{};
  std::string BaseUrl{};
  std::vector<std::shared_ptr<dat::Filter>> AllowedFilters{};
  std::vector<goc::HTML> CheckboxActions{};
  bool HideTableHeader = false;
  bool HideActionsHeader = false;
  bool HideFiltering = false;
  bool HidePagination = false;
  RowCellFunc RowCell{};
  std::string Title{};
  std::string FullTableUrl{};
  std::string NewEntityUrl{};
};

}  // namespace components::organisms::tables
