#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/update_plant_task_mae.hpp"
#include "src/srv/json_views/update_plant_task_json_view.hpp"

namespace api_routes {

using UpdatePlantTaskApiRoute =
    api_routes::MaeApiRoute<mae::UpdatePlantTaskMae, json_views::UpdatePlantTaskJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::UpdatePlantTaskMae,
                                              json_views::UpdatePlantTaskJsonView>;
