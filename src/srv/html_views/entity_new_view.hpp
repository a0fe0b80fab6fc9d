#pragma once

#include "ornavo/goc/html.hpp"
#include "src/srv/html_views/entity_form_view.hpp"

namespace html_views {

// The new page of kind E, trail ending in "New".
template <class E, class View, class Out, class... Sections>
goc::HTML EntityNewView(const View& view, const Out& out, const Sections&... sections) {
  return EntityFormView<E>(view, out, "New", sections...);
}

}  // namespace html_views
