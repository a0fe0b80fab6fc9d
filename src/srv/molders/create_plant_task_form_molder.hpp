#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_plant_task_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/plant_task.hpp"

namespace molders {

using CreatePlantTaskFormMolder =
    molder::CreateFormMolder<forms::CreatePlantTaskForm, mdl::PlantTask>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreatePlantTaskForm, mdl::PlantTask>;
