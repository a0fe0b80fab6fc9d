#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/garden_task.hpp"

namespace illustrers {

using GardenTaskSearchIllustrer = illustrers::SearchIllustrer<mdl::GardenTask>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::GardenTask>;
