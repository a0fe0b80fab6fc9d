#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_garden_task_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/posted_form_binder.hpp"

namespace binders {

using UpdateGardenTaskAppBinder = binders::PostedFormBinder<maes::UpdateGardenTaskMaeIn>;

}  // namespace binders

extern template class binders::PostedFormBinder<maes::UpdateGardenTaskMaeIn>;

TAVORO_SERVICE_NAME(binders, UpdateGardenTaskAppBinder);
