#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/user.hpp"

namespace stringers {

using UserStringer = stringer::EntityStringer<mdl::User>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::User>;
