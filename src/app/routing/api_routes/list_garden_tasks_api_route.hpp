#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_garden_tasks_mae.hpp"
#include "src/srv/json_views/list_garden_tasks_json_view.hpp"

namespace api_routes {

using ListGardenTasksApiRoute =
    api_routes::MaeApiRoute<mae::ListGardenTasksMae, json_views::ListGardenTasksJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListGardenTasksMae,
                                              json_views::ListGardenTasksJsonView>;
