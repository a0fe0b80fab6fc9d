#pragma once

#include <string>

namespace searcher {

// One search-scope entry that the page's search palette applies ("garden_id" = "3").
struct ScopeItem {
  std::string Name;
  std::string Value;
  std::string Text;
};

}  // namespace searcher
