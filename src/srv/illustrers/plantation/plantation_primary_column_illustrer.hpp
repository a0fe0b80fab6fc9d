#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/primary_column_illustrer.hpp"
#include "src/mdl/plantation.hpp"

namespace illustrers {

using PlantationPrimaryColumnIllustrer = illustrers::PrimaryColumnIllustrer<mdl::Plantation>;

}  // namespace illustrers

extern template class illustrers::PrimaryColumnIllustrer<mdl::Plantation>;
