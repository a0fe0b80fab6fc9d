#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_plant_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/plant.hpp"

namespace molders {

using CreatePlantFormMolder = molder::CreateFormMolder<forms::CreatePlantForm, mdl::Plant>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreatePlantForm, mdl::Plant>;
