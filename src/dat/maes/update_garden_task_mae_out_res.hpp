#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/mdl/garden_task.hpp"

namespace maes {

// What the steps of update_garden_task produce.
struct UpdateGardenTaskMaeOutRes {
  std::shared_ptr<mdl::GardenTask> GardenTask;
  std::shared_ptr<form::FormBag> FormBag;
  presenter::FormFields FormFields;

  TAVORO_FIELDS(GardenTask, FormBag, FormFields)
};

}  // namespace maes
