#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/update_plantation_mae.hpp"
#include "src/srv/json_views/update_plantation_json_view.hpp"

namespace api_routes {

using UpdatePlantationApiRoute =
    api_routes::MaeApiRoute<mae::UpdatePlantationMae, json_views::UpdatePlantationJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::UpdatePlantationMae,
                                              json_views::UpdatePlantationJsonView>;
