#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/searchers/entity_searcher.hpp"
#include "src/mdl/user.hpp"

namespace searchers {

using UserSearcher = searchers::EntitySearcher<mdl::User>;

}  // namespace searchers

extern template class searchers::EntitySearcher<mdl::User>;
