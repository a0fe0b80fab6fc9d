#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_plant_task_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/plant_task.hpp"

namespace molders {

using UpdatePlantTaskFormMolder =
    molder::UpdateFormMolder<forms::UpdatePlantTaskForm, mdl::PlantTask>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdatePlantTaskForm, mdl::PlantTask>;
