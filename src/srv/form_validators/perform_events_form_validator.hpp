#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_events_form.hpp"
#include "src/lib/form_validator/form_validator.hpp"

namespace form_validators {

using PerformEventsFormValidator = form_validator::FormValidator<forms::PerformEventsForm>;

}  // namespace form_validators

extern template class form_validator::FormValidator<forms::PerformEventsForm>;
