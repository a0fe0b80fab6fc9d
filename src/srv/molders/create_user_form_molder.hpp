#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_user_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/user.hpp"

namespace molders {

using CreateUserFormMolder = molder::CreateFormMolder<forms::CreateUserForm, mdl::User>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreateUserForm, mdl::User>;
