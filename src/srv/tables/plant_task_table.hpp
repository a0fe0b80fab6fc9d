#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/plant_task.hpp"

namespace tables {

using PlantTaskTable = table::Table<mdl::PlantTask>;

}  // namespace tables

extern template class table::Table<mdl::PlantTask>;
