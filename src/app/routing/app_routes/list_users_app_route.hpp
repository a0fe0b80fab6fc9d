/*
 * GET page route at "list-users": the users binder fills the action's input, the action runs with
 * any error raised, and the view renders its output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_users_mae.hpp"
#include "src/srv/binders/list_users_app_binder.hpp"
#include "src/srv/html_views/list_users_view.hpp"

namespace app_routes {

extern template class PageRoute<"list-users", Named<mae::ListUsersMae>,
                                Named<html_views::ListUsersView>,
                                Binds<Named<binders::ListUsersAppBinder>>>;

// Empty and final; the base supplies the fields AppRoute, binder, action and view, in that order.
struct ListUsersAppRoute final
    : PageRoute<"list-users", Named<mae::ListUsersMae>, Named<html_views::ListUsersView>,
                Binds<Named<binders::ListUsersAppBinder>>> {};

}  // namespace app_routes
