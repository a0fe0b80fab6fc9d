#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/plant.hpp"

namespace tables {

using PlantEso = table::Eso<mdl::Plant>;

}  // namespace tables

extern template class table::Eso<mdl::Plant>;
