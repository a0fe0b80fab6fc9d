#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/mdl/user.hpp"

namespace maes {

// What the steps of delete_user produce.
struct DeleteUserMaeOutRes {
  TAVORO_FIELDS()
};

}  // namespace maes
