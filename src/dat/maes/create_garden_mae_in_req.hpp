#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_garden_form.hpp"
#include "src/dat/maes/create_garden_mae_files.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a create_garden request asks for.
struct CreateGardenMaeInReq {
  forms::CreateGardenForm Form;
  maes::CreateGardenMaeFiles Files;

  TAVORO_FIELDS(Form, Files)
};

}  // namespace maes
