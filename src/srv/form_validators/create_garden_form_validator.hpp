#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_garden_form.hpp"
#include "src/lib/form_validator/form_validator.hpp"

namespace form_validators {

using CreateGardenFormValidator = form_validator::FormValidator<forms::CreateGardenForm>;

}  // namespace form_validators

extern template class form_validator::FormValidator<forms::CreateGardenForm>;
