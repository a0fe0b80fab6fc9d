#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/create_plant_task_mae.hpp"
#include "src/srv/json_views/create_plant_task_json_view.hpp"

namespace api_routes {

using CreatePlantTaskApiRoute =
    api_routes::MaeApiRoute<mae::CreatePlantTaskMae, json_views::CreatePlantTaskJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::CreatePlantTaskMae,
                                              json_views::CreatePlantTaskJsonView>;
