#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ornavo/components/organisms/tables/table_mod.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/fetcher/fetcher_pagination.hpp"
#include "src/lib/html_bridge/html_bridge.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/presenter/column.hpp"
#include "src/lib/reflect/demangle.hpp"
#include "src/srv/presenters/entity_presenter.hpp"
#include "src/srv/sections/kind_pages.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The rows of a kit data table of kind E, shared by the list pages and the related lists of
// detail pages: the column frame, the row items and every cell, with the links of the row's
// actions cell. Borrows the section's services for one render.
template <class E>
struct EntityTable {
  using KitColumns = std::vector<std::shared_ptr<html_bridge::KitColumn>>;
  using TableMod = components::organisms::tables::TableMod;

  const urlers::AppUrler& Urler;
  const kit::Kit& Kit;
  const presenters::EntityPresenter<E>& Presenter;

  // The table's fields that both forms share: items, framed columns, pagination and cells.
  TableMod Mod(const std::vector<std::shared_ptr<E>>& rows,
               const std::vector<presenter::Column>& columns,
               const fetcher::FetcherPagination& pagination) const {
    TableMod mod;
    mod.TableId = std::string(E::kTable);
    mod.Columns = getColumns(columns);
    mod.Items = toItems(rows);
    mod.Pagination = html_bridge::ConvertPagination(pagination);
    // The table lives for one render, during which this helper and the section stay put.
    mod.RowCell = [this](const dat::Entity& item, const html_bridge::KitColumn& column) {
      return rowCell(item, column);
    };
    return mod;
  }

  // "_id", the presenter's columns, "_actions"; equal widths for 2 to 6 columns.
  KitColumns getColumns(const std::vector<presenter::Column>& columns) const {
    const auto& table = *Kit.Organisms.Tables.Table;
    return table.SetWidthsWithBestEffort(table.Columns(html_bridge::TableColumns(columns)));
  }

  static std::vector<std::shared_ptr<const dat::Entity>> toItems(
      const std::vector<std::shared_ptr<E>>& rows) {
    return {rows.begin(), rows.end()};
  }

  goc::HTML rowCell(const dat::Entity& item, const html_bridge::KitColumn& column) const {
    const E* entity = dynamic_cast<const E*>(&item);
    if (entity == nullptr) {
      erro::P("A table of " + std::string(E::kTable) + " was given a row of " +
              reflect::DemangledName(typeid(item)));
    }
    if (column.Kind == "data") {
      return Kit.Component->H("td", goc::Attr{{"class", "p-3 text-left"}},
                              Presenter.ColumnByKey(column.Key, *entity));
    }
    if (column.Kind == "action") return rowCellActions(*entity);
    return Kit.Organisms.Tables.Table->EmptyCellRow();
  }

  // The same in every row of a kind but for the row's id, which its three links end with: the
  // table fills the id into a stencil drawn once per kind, so a row builds no address.
  goc::HTML rowCellActions(const E& entity) const {
    static const std::string key = "entity actions " + std::string(E::kTable);
    return Kit.Organisms.Tables.Table->StencilCell(
        key,
        [this](const std::string& id) {
          return actionsCell((Urler.*KindPages<E>::kShow)(id, {}),
                             (Urler.*KindPages<E>::kEdit)(id, {}),
                             (Urler.*KindPages<E>::kDelete)(id, {}));
        },
        entity.Id);
  }

  goc::HTML actionsCell(std::string show, std::string edit, std::string remove) const {
    const auto& button = *Kit.Atoms.Buttons.Button;
    return Kit.Component->Ccs(
        "td", "p-3 text-left",
        {Kit.Component->Wrap(
            "flex space-x-2",
            {button.TableIconLink("eye", std::move(show)),
             button.TableIconLink("pen-to-square", std::move(edit)),
             Kit.Atoms.Dropdowns.Dropdown->EllipsisDropdown(
                 {Kit.Organisms.Forms.DeleteForm->DeleteForm(std::move(remove))})})});
  }
};

}  // namespace sections
