#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/garden.hpp"

namespace illustrers {

using GardenPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::Garden>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::Garden>;
