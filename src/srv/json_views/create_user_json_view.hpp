#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_user_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/user.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using CreateUserJsonView = json_views::FormJsonView<maes::CreateUserMaeOut, mdl::User>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::CreateUserMaeOut, mdl::User>;

TAVORO_SERVICE_NAME(json_views, CreateUserJsonView);
