#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_garden_form.hpp"
#include "src/dat/maes/update_garden_mae_files.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a update_garden request asks for.
struct UpdateGardenMaeInReq {
  forms::UpdateGardenForm Form;
  maes::UpdateGardenMaeFiles Files;

  TAVORO_FIELDS(Form, Files)
};

}  // namespace maes
