#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_user_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a create_user request asks for.
struct CreateUserMaeInReq {
  forms::CreateUserForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
