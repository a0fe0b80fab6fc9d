#pragma once

#include "ornavo/goc/html.hpp"
#include "src/srv/html_views/entity_form_view.hpp"

namespace html_views {

// The edit page of kind E, trail ending in "Edit".
template <class E, class View, class Out, class... Sections>
goc::HTML EntityEditView(const View& view, const Out& out, const Sections&... sections) {
  return EntityFormView<E>(view, out, "Edit", sections...);
}

}  // namespace html_views
