#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/create_garden_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden.hpp"

namespace maes {

// What the steps of new_garden produce.
struct NewGardenMaeOutRes {
  std::shared_ptr<form::FormBag> FormBag;
  forms::CreateGardenForm Form;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(FormBag, Form, FormFields)
};

}  // namespace maes
