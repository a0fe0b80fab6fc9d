#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/garden.hpp"

namespace tables {

using GardenTable = table::Table<mdl::Garden>;

}  // namespace tables

extern template class table::Table<mdl::Garden>;
