#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/create_plantation_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plantation.hpp"

namespace maes {

// What the steps of create_plantation produce.
struct CreatePlantationMaeOutRes {
  std::shared_ptr<mdl::Plantation> Plantation;
  std::shared_ptr<form::FormBag> FormBag;
  forms::CreatePlantationForm Form;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(Plantation, FormBag, Form, FormFields)
};

}  // namespace maes
