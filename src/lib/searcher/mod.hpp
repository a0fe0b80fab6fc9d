#pragma once

#include <memory>
#include <string>

#include "src/lib/searcher/scope_item.hpp"

namespace searcher {

// One query as the search reads it.
struct Mod {
  std::string Kind;        // only "scoped" means anything: keep rows of the scope alone
  std::string Text;        // the words to find, lower case, joined by one blank
  std::string ModelLimit;  // the kind the hits are limited to
  bool HasModelLimit = false;
  bool HasScope = false;
  std::shared_ptr<ScopeItem> Scope;
};

}  // namespace searcher
