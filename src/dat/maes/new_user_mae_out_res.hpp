#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/create_user_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/user.hpp"

namespace maes {

// What the steps of new_user produce.
struct NewUserMaeOutRes {
  std::shared_ptr<form::FormBag> FormBag;
  forms::CreateUserForm Form;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(FormBag, Form, FormFields)
};

}  // namespace maes
