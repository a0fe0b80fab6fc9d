#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/create_garden_form.hpp"
#include "src/lib/molder/create_form_molder.hpp"
#include "src/mdl/garden.hpp"

namespace molders {

using CreateGardenFormMolder = molder::CreateFormMolder<forms::CreateGardenForm, mdl::Garden>;

}  // namespace molders

extern template class molder::CreateFormMolder<forms::CreateGardenForm, mdl::Garden>;
