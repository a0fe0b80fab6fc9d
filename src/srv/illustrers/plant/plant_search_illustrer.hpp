#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/plant.hpp"

namespace illustrers {

using PlantSearchIllustrer = illustrers::SearchIllustrer<mdl::Plant>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::Plant>;
