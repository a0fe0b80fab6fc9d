#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_users_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/user.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListUsersJsonView = json_views::ListJsonView<maes::ListUsersMaeOut, mdl::User>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListUsersMaeOut, mdl::User>;

TAVORO_SERVICE_NAME(json_views, ListUsersJsonView);
