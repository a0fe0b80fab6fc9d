#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/plant.hpp"

namespace tables {

using PlantTable = table::Table<mdl::Plant>;

}  // namespace tables

extern template class table::Table<mdl::Plant>;
