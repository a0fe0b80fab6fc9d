#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/garden_task.hpp"

namespace tables {

using GardenTaskTable = table::Table<mdl::GardenTask>;

}  // namespace tables

extern template class table::Table<mdl::GardenTask>;
