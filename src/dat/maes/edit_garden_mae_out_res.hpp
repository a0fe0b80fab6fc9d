#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_garden_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden.hpp"

namespace maes {

// What the steps of edit_garden produce.
struct EditGardenMaeOutRes {
  presenter::FormFields FormFields;
  std::shared_ptr<form::FormBag> FormBag;
  forms::UpdateGardenForm Form;
  std::shared_ptr<mdl::Garden> Doc;

  TAVORO_FIELDS(FormFields, FormBag, Form, Doc)
};

}  // namespace maes
