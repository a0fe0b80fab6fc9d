#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_images_routine_form.hpp"
#include "src/lib/form_validator/form_validator.hpp"

namespace form_validators {

using PerformImagesRoutineFormValidator =
    form_validator::FormValidator<forms::PerformImagesRoutineForm>;

}  // namespace form_validators

extern template class form_validator::FormValidator<forms::PerformImagesRoutineForm>;
