#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_user_mae.hpp"
#include "src/srv/html_views/show_user_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-user", Named<mae::ShowUserMae>,
                                Named<html_views::ShowUserView>, ReadsId>;

struct ShowUserAppRoute final
    : PageRoute<"show-user", Named<mae::ShowUserMae>, Named<html_views::ShowUserView>, ReadsId> {};

}  // namespace app_routes
