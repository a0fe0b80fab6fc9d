#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/user.hpp"

namespace relationers {

using UserRelationer = relationer::EntityRelationer<mdl::User>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::User>;
