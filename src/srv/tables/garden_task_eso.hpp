#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/garden_task.hpp"

namespace tables {

using GardenTaskEso = table::Eso<mdl::GardenTask>;

}  // namespace tables

extern template class table::Eso<mdl::GardenTask>;
