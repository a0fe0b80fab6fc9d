#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_garden_form.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a new_garden request asks for.
struct NewGardenMaeInReq {
  forms::CreateGardenForm Form;

  TAVORO_FIELDS(Form)
};

}  // namespace maes
