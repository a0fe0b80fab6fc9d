#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/create_plant_task_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/plant_task.hpp"

namespace maes {

// What the steps of create_plant_task produce.
struct CreatePlantTaskMaeOutRes {
  std::shared_ptr<mdl::PlantTask> PlantTask;
  std::shared_ptr<form::FormBag> FormBag;
  forms::CreatePlantTaskForm Form;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(PlantTask, FormBag, Form, FormFields)
};

}  // namespace maes
