#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/create_garden_mae.hpp"
#include "src/srv/json_views/create_garden_json_view.hpp"

namespace api_routes {

using CreateGardenApiRoute =
    api_routes::MaeApiRoute<mae::CreateGardenMae, json_views::CreateGardenJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::CreateGardenMae,
                                              json_views::CreateGardenJsonView>;
