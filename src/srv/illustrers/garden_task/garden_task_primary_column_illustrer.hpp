#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/garden_task.hpp"

namespace illustrers {

using GardenTaskPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::GardenTask>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::GardenTask>;
