#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_plant_tasks_mae.hpp"
#include "src/srv/json_views/list_plant_tasks_json_view.hpp"

namespace api_routes {

using ListPlantTasksApiRoute =
    api_routes::MaeApiRoute<mae::ListPlantTasksMae, json_views::ListPlantTasksJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListPlantTasksMae,
                                              json_views::ListPlantTasksJsonView>;
