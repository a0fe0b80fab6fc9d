#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/scope_item.hpp"

namespace searcher {

// One row of the search index: one entity, found by its lower-case name.
struct SearchValue {
  std::string Id;       // kind and id: "garden_12"
  std::string Text;     // what a query is matched against: the name in lower case
  std::string ModelId;  // the entity's id
  std::string Model;    // the kind: "garden", "garden_task", ...
  std::string Url;      // the entity's detail page
  std::int64_t Index = 0;
  std::vector<std::shared_ptr<ScopeItem>> Scope;

  TAVORO_FIELDS(Id, Text, ModelId, Model, Url, Index, Scope)
};

}  // namespace searcher
