#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/update_plant_mae.hpp"
#include "src/srv/json_views/update_plant_json_view.hpp"

namespace api_routes {

using UpdatePlantApiRoute =
    api_routes::MaeApiRoute<mae::UpdatePlantMae, json_views::UpdatePlantJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::UpdatePlantMae, json_views::UpdatePlantJsonView>;
