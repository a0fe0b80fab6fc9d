#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_plantations_mae.hpp"
#include "src/srv/json_views/list_plantations_json_view.hpp"

namespace api_routes {

using ListPlantationsApiRoute =
    api_routes::MaeApiRoute<mae::ListPlantationsMae, json_views::ListPlantationsJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListPlantationsMae,
                                              json_views::ListPlantationsJsonView>;
