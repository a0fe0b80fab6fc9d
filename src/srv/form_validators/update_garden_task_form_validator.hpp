#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/lib/form_validator/form_validator.hpp"

namespace form_validators {

using UpdateGardenTaskFormValidator = form_validator::FormValidator<forms::UpdateGardenTaskForm>;

}  // namespace form_validators

extern template class form_validator::FormValidator<forms::UpdateGardenTaskForm>;
