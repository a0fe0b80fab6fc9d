#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/plant_task.hpp"

namespace illustrers {

using PlantTaskSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::PlantTask>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::PlantTask>;
