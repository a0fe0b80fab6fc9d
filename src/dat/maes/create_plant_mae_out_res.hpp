#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/create_plant_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant.hpp"

namespace maes {

// What the steps of create_plant produce.
struct CreatePlantMaeOutRes {
  std::shared_ptr<mdl::Plant> Plant;
  std::shared_ptr<form::FormBag> FormBag;
  forms::CreatePlantForm Form;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(Plant, FormBag, Form, FormFields)
};

}  // namespace maes
