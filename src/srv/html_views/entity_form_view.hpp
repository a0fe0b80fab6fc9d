#pragma once

#include <string>
#include <utility>

#include "ornavo/goc/html.hpp"
#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

// The creation or edit page of kind E: its title and form sections in one column under the
// trail "Home", the kind's list, then step ("New" or "Edit", to "#"). The trail names no entity,
// also on the edit page.
template <class E, class View, class Out, class... Sections>
goc::HTML EntityFormView(const View& view, const Out& out, std::string step,
                         const Sections&... sections) {
  layouts::LayoutMod mod = PageMod(out);
  AppendListItem<E>(*view.AppUrler, mod);
  mod.BreadcrumbItems.push_back(BreadcrumbItem(std::move(step), "#"));
  return view.TiledLayout->H(Tiling(*view.Kit, out, sections...), std::move(mod));
}

}  // namespace html_views
