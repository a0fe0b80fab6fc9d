#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/create_plant_mae.hpp"
#include "src/srv/json_views/create_plant_json_view.hpp"

namespace api_routes {

using CreatePlantApiRoute =
    api_routes::MaeApiRoute<mae::CreatePlantMae, json_views::CreatePlantJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::CreatePlantMae, json_views::CreatePlantJsonView>;
