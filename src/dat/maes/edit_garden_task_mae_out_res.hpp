#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden_task.hpp"

namespace maes {

// What the steps of edit_garden_task produce.
struct EditGardenTaskMaeOutRes {
  presenter::FormFields FormFields;
  std::shared_ptr<form::FormBag> FormBag;
  forms::UpdateGardenTaskForm Form;
  std::shared_ptr<mdl::GardenTask> Doc;

  TAVORO_FIELDS(FormFields, FormBag, Form, Doc)
};

}  // namespace maes
