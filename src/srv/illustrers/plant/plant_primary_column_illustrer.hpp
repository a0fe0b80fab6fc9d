#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/plant.hpp"

namespace illustrers {

using PlantPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::Plant>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::Plant>;
