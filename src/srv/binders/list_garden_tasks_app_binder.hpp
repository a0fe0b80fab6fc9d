#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_garden_tasks_mae_in.hpp"
#include "src/lib/request_binder/list_binder.hpp"

namespace binders {

using ListGardenTasksAppBinder = request_binder::ListBinder<maes::ListGardenTasksMaeIn>;

}  // namespace binders
