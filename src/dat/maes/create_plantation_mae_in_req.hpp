#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_plantation_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a create_plantation request asks for.
struct CreatePlantationMaeInReq {
  forms::CreatePlantationForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
