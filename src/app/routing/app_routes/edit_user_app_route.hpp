/*
 * edit-user as a PageRoute pairing the Named EditUserMae with EditUserView and taking
 * Binds<Named<EditUserAppBinder>>.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_user_mae.hpp"
#include "src/srv/binders/edit_user_app_binder.hpp"
#include "src/srv/html_views/edit_user_view.hpp"

namespace app_routes {

// Extern, matching the base below argument for argument.
extern template class PageRoute<"edit-user", Named<mae::EditUserMae>,
                                Named<html_views::EditUserView>,
                                Binds<Named<binders::EditUserAppBinder>>>;

// No members, so all behaviour is the PageRoute base's, and final stops further derivation.
struct EditUserAppRoute final
    : PageRoute<"edit-user", Named<mae::EditUserMae>, Named<html_views::EditUserView>,
                Binds<Named<binders::EditUserAppBinder>>> {};

}  // namespace app_routes
