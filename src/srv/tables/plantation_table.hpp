#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/plantation.hpp"

namespace tables {

using PlantationTable = table::Table<mdl::Plantation>;

}  // namespace tables

extern template class table::Table<mdl::Plantation>;
