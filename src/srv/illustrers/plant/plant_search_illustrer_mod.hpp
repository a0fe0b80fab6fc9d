#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/plant.hpp"

namespace illustrers {

using PlantSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::Plant>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::Plant>;
