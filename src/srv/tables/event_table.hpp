#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/event.hpp"

namespace tables {

using EventTable = table::Table<mdl::Event>;

}  // namespace tables

extern template class table::Table<mdl::Event>;
