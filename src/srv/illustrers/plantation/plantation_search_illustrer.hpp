#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/plantation.hpp"

namespace illustrers {

using PlantationSearchIllustrer = illustrers::SearchIllustrer<mdl::Plantation>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::Plantation>;
