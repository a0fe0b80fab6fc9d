#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_garden_tasks_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListGardenTasksJsonView =
    json_views::ListJsonView<maes::ListGardenTasksMaeOut, mdl::GardenTask>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListGardenTasksMaeOut, mdl::GardenTask>;

TAVORO_SERVICE_NAME(json_views, ListGardenTasksJsonView);
