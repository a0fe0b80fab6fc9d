#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_plant_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant.hpp"

namespace maes {

// What the steps of edit_plant produce.
struct EditPlantMaeOutRes {
  presenter::FormFields FormFields;
  std::shared_ptr<form::FormBag> FormBag;
  forms::UpdatePlantForm Form;
  std::shared_ptr<mdl::Plant> Doc;

  TAVORO_FIELDS(FormFields, FormBag, Form, Doc)
};

}  // namespace maes
