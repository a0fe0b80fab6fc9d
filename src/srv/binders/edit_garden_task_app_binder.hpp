#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_garden_task_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/queried_form_binder.hpp"

namespace binders {

using EditGardenTaskAppBinder = binders::QueriedFormBinder<maes::EditGardenTaskMaeIn>;

}  // namespace binders

extern template class binders::QueriedFormBinder<maes::EditGardenTaskMaeIn>;

TAVORO_SERVICE_NAME(binders, EditGardenTaskAppBinder);
