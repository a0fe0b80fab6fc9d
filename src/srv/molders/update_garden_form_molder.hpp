#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/forms/update_garden_form.hpp"
#include "src/lib/molder/update_form_molder.hpp"
#include "src/mdl/garden.hpp"

namespace molders {

using UpdateGardenFormMolder = molder::UpdateFormMolder<forms::UpdateGardenForm, mdl::Garden>;

}  // namespace molders

extern template class molder::UpdateFormMolder<forms::UpdateGardenForm, mdl::Garden>;
