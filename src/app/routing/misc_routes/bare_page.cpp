/*
 * Wraps the contents in a centred column, places it in a light-themed body inside the given bare
 * layout, and answers the page through the app route's view rendering with a default OutExtra.
 */
#include "src/app/routing/misc_routes/bare_page.hpp"

#include <utility>

namespace misc_routes {

void RenderBarePage(const route::AppRoute& app, const page_frame::BareFrame& layout,
                    engine::Context& c, goc::Nodes contents) {
  goc::HTML content = goc::H(
      "div",
      goc::Attr{{"class", "flex flex-col items-center justify-center py-12 px-4 sm:px-6 lg:px-8"}},
      std::move(contents));
  goc::HTML page = layout.H(
      goc::H("body", goc::Attr{{"class", "theme-light bg-gray-50"}}, std::move(content)));
  out_extra::OutExtra extra;
  // The lambda refers to the local page, so it is valid only while this call runs.
  app.RenderView(c, [&page] { return page; }, extra);
}

}  // namespace misc_routes
