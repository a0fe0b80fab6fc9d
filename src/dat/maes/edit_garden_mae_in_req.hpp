#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_garden_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a edit_garden request asks for.
struct EditGardenMaeInReq {
  forms::UpdateGardenForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
