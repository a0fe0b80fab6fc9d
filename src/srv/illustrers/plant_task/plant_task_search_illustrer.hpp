#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/plant_task.hpp"

namespace illustrers {

using PlantTaskSearchIllustrer = illustrers::SearchIllustrer<mdl::PlantTask>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::PlantTask>;
