#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer_mod.hpp"
#include "src/mdl/garden_task.hpp"

namespace illustrers {

using GardenTaskSearchIllustrerMod = illustrers::SearchIllustrerMod<mdl::GardenTask>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrerMod<mdl::GardenTask>;
