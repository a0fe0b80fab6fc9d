#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/srv/illustrers/search_illustrer.hpp"
#include "src/mdl/garden.hpp"

namespace illustrers {

using GardenSearchIllustrer = illustrers::SearchIllustrer<mdl::Garden>;

}  // namespace illustrers

extern template class illustrers::SearchIllustrer<mdl::Garden>;
