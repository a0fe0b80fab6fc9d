#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_user_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a update_user request asks for.
struct UpdateUserMaeInReq {
  forms::UpdateUserForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
