#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/plantation.hpp"

namespace tables {

using PlantationEso = table::Eso<mdl::Plantation>;

}  // namespace tables

extern template class table::Eso<mdl::Plantation>;
