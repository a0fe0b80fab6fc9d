#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/scope_item.hpp"

namespace ajx_routes {

// The body of a search from the palette: the query, the kind of search ("scoped" keeps to the
// scope) and the scope of the page it was typed on.
struct SearchRequest {
  std::string Search;
  std::string Kind;
  std::vector<std::shared_ptr<searcher::ScopeItem>> Scope;

  TAVORO_FIELDS(Search, Kind, Scope)
};

}  // namespace ajx_routes
