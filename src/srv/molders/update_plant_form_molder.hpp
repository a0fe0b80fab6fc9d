#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_plant_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/plant.hpp"

namespace molders {

using UpdatePlantFormMolder = molder::UpdateFormMolder<forms::UpdatePlantForm, mdl::Plant>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdatePlantForm, mdl::Plant>;
