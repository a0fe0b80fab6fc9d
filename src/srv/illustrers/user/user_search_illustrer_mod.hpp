#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/user.hpp"

namespace illustrers {

using UserSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::User>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::User>;
