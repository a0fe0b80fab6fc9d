#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/garden_task.hpp"

namespace molders {

using UpdateGardenTaskFormMolder =
    molder::UpdateFormMolder<forms::UpdateGardenTaskForm, mdl::GardenTask>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdateGardenTaskForm, mdl::GardenTask>;
