#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/update_garden_task_mae.hpp"
#include "src/srv/json_views/update_garden_task_json_view.hpp"

namespace api_routes {

using UpdateGardenTaskApiRoute =
    api_routes::MaeApiRoute<mae::UpdateGardenTaskMae, json_views::UpdateGardenTaskJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::UpdateGardenTaskMae,
                                              json_views::UpdateGardenTaskJsonView>;
