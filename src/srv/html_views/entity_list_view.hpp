#pragma once

#include "ornavo/goc/html.hpp"
#include "src/srv/html_views/entity_page_view.hpp"

namespace html_views {

// The list page of kind E: its sections in one column under the trail "Home", the kind's list.
template <class E, class View, class Out, class... Sections>
goc::HTML EntityListView(const View& view, const Out& out, const Sections&... sections) {
  layouts::LayoutMod mod = PageMod(out);
  AppendListItem<E>(*view.AppUrler, mod);
  return view.TiledLayout->H(Tiling(*view.Kit, out, sections...), std::move(mod));
}

}  // namespace html_views
