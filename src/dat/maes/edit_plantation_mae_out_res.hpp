#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_plantation_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plantation.hpp"

namespace maes {

// What the steps of edit_plantation produce.
struct EditPlantationMaeOutRes {
  presenter::FormFields FormFields;
  std::shared_ptr<form::FormBag> FormBag;
  forms::UpdatePlantationForm Form;
  std::shared_ptr<mdl::Plantation> Doc;

  TAVORO_FIELDS(FormFields, FormBag, Form, Doc)
};

}  // namespace maes
