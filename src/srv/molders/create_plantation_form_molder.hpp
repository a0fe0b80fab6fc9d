#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_plantation_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/plantation.hpp"

namespace molders {

using CreatePlantationFormMolder =
    molder::CreateFormMolder<forms::CreatePlantationForm, mdl::Plantation>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreatePlantationForm, mdl::Plantation>;
