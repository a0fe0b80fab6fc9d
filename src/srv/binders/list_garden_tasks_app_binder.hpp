#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_garden_tasks_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/list_binder.hpp"

namespace binders {

using ListGardenTasksAppBinder = binders::ListBinder<maes::ListGardenTasksMaeIn>;

}  // namespace binders

extern template class binders::ListBinder<maes::ListGardenTasksMaeIn>;

TAVORO_SERVICE_NAME(binders, ListGardenTasksAppBinder);
