#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/garden.hpp"

namespace illustrers {

using GardenSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::Garden>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::Garden>;
