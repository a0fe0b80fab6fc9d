#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/table.hpp"
#include "src/mdl/user.hpp"

namespace tables {

using UserTable = table::Table<mdl::User>;

}  // namespace tables

extern template class table::Table<mdl::User>;
