#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/plant_task.hpp"

namespace illustrers {

using PlantTaskPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::PlantTask>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::PlantTask>;
