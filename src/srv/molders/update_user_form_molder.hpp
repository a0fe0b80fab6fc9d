#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_user_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/user.hpp"

namespace molders {

using UpdateUserFormMolder = molder::UpdateFormMolder<forms::UpdateUserForm, mdl::User>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdateUserForm, mdl::User>;
