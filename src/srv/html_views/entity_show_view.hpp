#pragma once

#include <any>
#include <memory>
#include <string>

#include "ornavo/goc/html.hpp"
#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

// The record the show action put first in the breadcrumb list; none when the list is empty or
// holds something else.
template <class E>
const E* BreadcrumbEntity(const out_extra::OutExtra& extra) {
  const auto& items = extra.Navigation.Breadcrumb.Items;
  if (items.empty()) return nullptr;
  if (const auto* shared = std::any_cast<std::shared_ptr<E>>(&items.front())) return shared->get();
  return nullptr;
}

// The detail page of kind E: its sections in one column under the trail "Home", the kind's
// list, the shown entity (left out when the action named none).
template <class E, class View, class Out, class... Sections>
goc::HTML EntityShowView(const View& view, const Out& out, const Sections&... sections) {
  layouts::LayoutMod mod = PageMod(out);
  AppendListItem<E>(*view.AppUrler, mod);
  if (const E* entity = BreadcrumbEntity<E>(out.Extra)) {
    mod.BreadcrumbItems.push_back(
        BreadcrumbItem(entity->Name, ((*view.AppUrler).*sections::KindPages<E>::kShow)(entity->Id, {})));
  }
  return view.TiledLayout->H(Tiling(*view.Kit, out, sections...), std::move(mod));
}

}  // namespace html_views
