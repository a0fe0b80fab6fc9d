#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_events_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a see_events request asks for.
struct SeeEventsMaeInReq {
  forms::PerformEventsForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
