#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_images_routine_form.hpp"
#include "src/dat/maes/form_scope.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What the steps of perform_images_routine produce.
struct PerformImagesRoutineMaeOutRes {
  maes::FormScope<forms::PerformImagesRoutineForm> FormScope;

  TAVORO_FIELDS(FormScope)
};

}  // namespace maes
