#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_users_mae.hpp"
#include "src/srv/json_views/list_users_json_view.hpp"

namespace api_routes {

using ListUsersApiRoute = api_routes::MaeApiRoute<mae::ListUsersMae, json_views::ListUsersJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListUsersMae, json_views::ListUsersJsonView>;
