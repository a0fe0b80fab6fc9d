#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/garden.hpp"

namespace tables {

using GardenEso = table::Eso<mdl::Garden>;

}  // namespace tables

extern template class table::Eso<mdl::Garden>;
