/*
 * GET page route at "new-user": the new-user binder fills the input, the action runs with any
 * error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_user_mae.hpp"
#include "src/srv/binders/new_user_app_binder.hpp"
#include "src/srv/html_views/new_user_view.hpp"

namespace app_routes {

extern template class PageRoute<"new-user", Named<mae::NewUserMae>, Named<html_views::NewUserView>,
                                Binds<Named<binders::NewUserAppBinder>>>;

// Final and empty; the base provides the fields AppRoute, binder, action and view.
struct NewUserAppRoute final
    : PageRoute<"new-user", Named<mae::NewUserMae>, Named<html_views::NewUserView>,
                Binds<Named<binders::NewUserAppBinder>>> {};

}  // namespace app_routes
