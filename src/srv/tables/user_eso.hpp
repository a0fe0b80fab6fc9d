#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/user.hpp"

namespace tables {

using UserEso = table::Eso<mdl::User>;

}  // namespace tables

extern template class table::Eso<mdl::User>;
