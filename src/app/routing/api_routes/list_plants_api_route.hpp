#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_plants_mae.hpp"
#include "src/srv/json_views/list_plants_json_view.hpp"

namespace api_routes {

using ListPlantsApiRoute =
    api_routes::MaeApiRoute<mae::ListPlantsMae, json_views::ListPlantsJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListPlantsMae, json_views::ListPlantsJsonView>;
