#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_garden_task_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/garden_task.hpp"

namespace molders {

using CreateGardenTaskFormMolder =
    molder::CreateFormMolder<forms::CreateGardenTaskForm, mdl::GardenTask>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreateGardenTaskForm, mdl::GardenTask>;
