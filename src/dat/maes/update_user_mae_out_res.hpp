#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_user_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/user.hpp"

namespace maes {

// What the steps of update_user produce.
struct UpdateUserMaeOutRes {
  std::shared_ptr<mdl::User> User;
  std::shared_ptr<form::FormBag> FormBag;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(User, FormBag, FormFields)
};

}  // namespace maes
