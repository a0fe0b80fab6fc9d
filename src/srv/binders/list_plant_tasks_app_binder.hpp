#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plant_tasks_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/list_binder.hpp"

namespace binders {

using ListPlantTasksAppBinder = binders::ListBinder<maes::ListPlantTasksMaeIn>;

}  // namespace binders

extern template class binders::ListBinder<maes::ListPlantTasksMaeIn>;

TAVORO_SERVICE_NAME(binders, ListPlantTasksAppBinder);
