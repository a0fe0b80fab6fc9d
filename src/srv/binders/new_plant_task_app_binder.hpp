#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plant_task_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/queried_form_binder.hpp"

namespace binders {

using NewPlantTaskAppBinder = binders::QueriedFormBinder<maes::NewPlantTaskMaeIn>;

}  // namespace binders

extern template class binders::QueriedFormBinder<maes::NewPlantTaskMaeIn>;

TAVORO_SERVICE_NAME(binders, NewPlantTaskAppBinder);
