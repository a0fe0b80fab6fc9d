#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_plantation_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/posted_form_binder.hpp"

namespace binders {

using UpdatePlantationAppBinder = binders::PostedFormBinder<maes::UpdatePlantationMaeIn>;

}  // namespace binders

extern template class binders::PostedFormBinder<maes::UpdatePlantationMaeIn>;

TAVORO_SERVICE_NAME(binders, UpdatePlantationAppBinder);
