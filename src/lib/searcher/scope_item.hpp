#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace searcher {

// One search-scope entry that the page's search palette applies ("garden_id" = "3"), or one
// scope entry of an index row. Text is only a label for hits; matching reads Name and Value.
struct ScopeItem {
  std::string Name;
  std::string Value;
  std::string Text;

  TAVORO_FIELDS(Name, Value, Text)
};

}  // namespace searcher
