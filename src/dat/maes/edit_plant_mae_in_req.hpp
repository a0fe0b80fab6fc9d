#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_plant_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a edit_plant request asks for.
struct EditPlantMaeInReq {
  forms::UpdatePlantForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
