#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_plantation_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/plantation.hpp"

namespace molders {

using UpdatePlantationFormMolder =
    molder::UpdateFormMolder<forms::UpdatePlantationForm, mdl::Plantation>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdatePlantationForm, mdl::Plantation>;
