#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_plant_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a new_plant request asks for.
struct NewPlantMaeInReq {
  forms::CreatePlantForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
