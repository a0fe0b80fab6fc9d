#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/plantation.hpp"

namespace illustrers {

using PlantationSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::Plantation>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::Plantation>;
