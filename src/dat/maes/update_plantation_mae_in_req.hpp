#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_plantation_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a update_plantation request asks for.
struct UpdatePlantationMaeInReq {
  forms::UpdatePlantationForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
