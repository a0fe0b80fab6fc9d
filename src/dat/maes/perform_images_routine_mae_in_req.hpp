#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/perform_images_routine_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a perform_images_routine request asks for.
struct PerformImagesRoutineMaeInReq {
  forms::PerformImagesRoutineForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
