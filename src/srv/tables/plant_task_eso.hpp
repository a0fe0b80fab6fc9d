#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/plant_task.hpp"

namespace tables {

using PlantTaskEso = table::Eso<mdl::PlantTask>;

}  // namespace tables

extern template class table::Eso<mdl::PlantTask>;
