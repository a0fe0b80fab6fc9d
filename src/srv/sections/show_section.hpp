/*
 * Renders the detail card for the record that the member pointer Entity selects from a response. H
 * wraps showCard in a full-width flex row. showCard sets showCardContent's key-value grid beside a
 * clock popover, which stacks showInfoData's time stamps above showEventsData's event lines. Each
 * value comes from Presenter by a key of KindPages<E>::kCardFields.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/tempo/layouts.hpp"
#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/middlewares/jwt_auth.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/mdl/event.hpp"
#include "src/srv/sections/kind_pages.hpp"
#include "src/srv/sections/member_types.hpp"
#include "src/srv/show_presenters/entity_show_presenter.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections {

// The card of a detail page: the entity's fields (the member Entity of the detail response)
// and, behind a clock icon, its time stamps and the history of its events.
template <auto Entity>
struct ShowSection {
  using E = RecordType<Entity>;

  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  // Registered under the kind's ShowPresenter role name, not "Presenter"; see TavoroFields.
  std::shared_ptr<show_presenters::EntityShowPresenter<E>> Presenter;

  template <class Out>
  goc::HTML H(const Out& out) const {
    return Kit->Component->Ccs("section", "flex flex-row space-x-4",
                               {Kit->Component->Wrap("w-full", {showCard(out)})});
  }

  template <class Out>
  goc::HTML showCard(const Out& out) const {
    goc::HTML history = Kit->Component->Dcs("flex flex-col", {showInfoData(out), showEventsData(out)});
    goc::HTML popover = Kit->Molecules.Popovers.Popover->IconPopoverWithFixedWidth(
        "clock-rotate-left", std::move(history), "320");
    return Kit->Organisms.Cards.Card->ShowCard(
        Kit->Component->Dcs("flex flex-row space-x-2", {showCardContent(out), std::move(popover)}));
  }

  template <class Out>
  goc::HTML showCardContent(const Out& out) const {
    const auto& grid = *Kit->Organisms.Grids.KeyValueGrid;
    auto items = grid.NewItems();
    // Rows follow kCardFields order. A key the kind lacks makes FieldByKey raise "Invalid field".
    for (std::string_view key : KindPages<E>::kCardFields) {
      // AppendItem takes the list by move and returns it, so each result must replace items.
      items = grid.AppendItem(std::move(items), label(key),
                              Presenter->FieldByKey(key, *(out.Response.*Entity)));
    }
    return grid.KeyValueGrid(std::move(items));
  }

  template <class Out>
  goc::HTML showInfoData(const Out& out) const {
    // The record is dereferenced unchecked here and in showCardContent, so the response must hold
    // it.
    const E& entity = *(out.Response.*Entity);
    const auto& table = *Kit->Organisms.Tables.KeyValueTable;
    const auto& cells = Kit->Atoms.Cells;
    auto items = table.NewItems();
    items = table.AppendItem(std::move(items), "Updated at", cells.TimeCell->TimeCell(entity.UpdatedAt));
    // Entities record no updater: the single login is the only one who can change them.
    items = table.AppendItem(std::move(items), "Updated by",
                             cells.TextCell->TextCell(std::string(middlewares::JwtAuth::kAdminLogin)));
    items = table.AppendItem(std::move(items), "Created at", cells.TimeCell->TimeCell(entity.CreatedAt));
    return table.KeyValueTable(std::move(items), "w-1/2", "w-1/2");
  }

  template <class Out>
  goc::HTML showEventsData(const Out& out) const {
    const auto& events = out.Response.Events;
    // With no events this is an empty div, and the popover shows only the time stamps.
    if (events.empty()) return Kit->Component->C("div");
    goc::Nodes lines;
    lines.reserve(events.size());
    for (const auto& event : events) lines.push_back(Kit->Component->Dcv("py-4", eventLine(*event)));
    return Kit->Component->Dcs("flex flex-col divide-y divide-scale-3 text-scale-6", std::move(lines));
  }

  // "Updated at 05/03/2024 by qorlu": the prefix only for creations and updates.
  static std::string eventLine(const mdl::Event& event) {
    // Only the prefix of What picks the verb; any other event starts straight with the date.
    std::string line = event.What.starts_with("create_")   ? "Created at "
                       : event.What.starts_with("update_") ? "Updated at "
                                                           : "";
    // Keeps only the first ten characters of the display form, the date in the example above; a
    // shorter form is kept whole.
    line += tempo::FormatDisplay(event.When).substr(0, 10);
    return line + " by " + event.Who;
  }

  // The card's label of a field key: "start_date" reads "start date".
  static std::string label(std::string_view key) {
    std::string text(key);
    // Only underscores change; case and every other character stay as given.
    for (char& c : text)
      if (c == '_') c = ' ';
    return text;
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    // The presenter's field name is RoleName<E, "ShowPresenter">::Value, so each instantiation
    // asks for its own kind's show presenter.
    return std::tuple{reflect::Field{"AppUrler", &Self::AppUrler}, reflect::Field{"Kit", &Self::Kit},
                      reflect::Field{table::RoleName<E, "ShowPresenter">::Value, &Self::Presenter}};
  }
};

}  // namespace sections
