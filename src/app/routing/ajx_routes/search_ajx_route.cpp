/*
 * Serves the search palette. The index is built first, and then the body is bound. The rows found
 * are rendered to HTML and answered with their links.
 */
#include "src/app/routing/ajx_routes/search_ajx_route.hpp"

#include <map>
#include <string>
#include <vector>

#include "ornavo/goc/render.hpp"
#include "src/app/routing/ajx_routes/search_item.hpp"
#include "src/app/routing/ajx_routes/search_request.hpp"
#include "src/lib/jsoner/any.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/route/api_route.hpp"

namespace ajx_routes {

void SearchAjxRoute::Act(engine::Context& c) const {
  const bool built = Searcher->Indexing(c, Searchers->Parts(), Searchers->OutsideChanges(c));
  // The body is not read on this path, so even a malformed request gets 200 while indexing; the
  // 400 below applies only once the build ran.
  if (!built) return c.JSON(200, R"({"items":[],"msg":"indexing"})");
  SearchRequest request;
  if (!route::BindJsonBody(c.Body(), request)) return c.AbortWithStatus(400);
  std::vector<SearchItem> items;
  for (const auto& row : Searcher->SearchValues(c, request.Kind, request.Search, request.Scope)) {
    // A row deleted since the index was built is left out.
    const goc::HTML item = Searchers->GetSearchItem(c, row);
    if (item.El.empty() && item.Attrs.empty()) continue;
    items.push_back({goc::Render(item), row.Url});
  }
  c.JSON(200, jsoner::Encode(std::map<std::string, jsoner::Any>{{"items", std::move(items)}}));
}

}  // namespace ajx_routes
