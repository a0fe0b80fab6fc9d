#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_gardens_mae.hpp"
#include "src/srv/json_views/list_gardens_json_view.hpp"

namespace api_routes {

using ListGardensApiRoute =
    api_routes::MaeApiRoute<mae::ListGardensMae, json_views::ListGardensJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListGardensMae, json_views::ListGardensJsonView>;
