#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/update_user_mae.hpp"
#include "src/srv/json_views/update_user_json_view.hpp"

namespace api_routes {

using UpdateUserApiRoute =
    api_routes::MaeApiRoute<mae::UpdateUserMae, json_views::UpdateUserJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::UpdateUserMae, json_views::UpdateUserJsonView>;
