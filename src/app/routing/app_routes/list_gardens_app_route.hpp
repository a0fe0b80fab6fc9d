/*
 * GET page route at "list-gardens": the gardens binder reads the request into the action's input,
 * the action runs with its error raised, then the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_gardens_mae.hpp"
#include "src/srv/binders/list_gardens_app_binder.hpp"
#include "src/srv/html_views/list_gardens_view.hpp"

namespace app_routes {

extern template class PageRoute<"list-gardens", Named<mae::ListGardensMae>,
                                Named<html_views::ListGardensView>,
                                Binds<Named<binders::ListGardensAppBinder>>>;

// Final and empty; its container fields come from the base, in the order AppRoute, binder, action,
// view.
struct ListGardensAppRoute final
    : PageRoute<"list-gardens", Named<mae::ListGardensMae>, Named<html_views::ListGardensView>,
                Binds<Named<binders::ListGardensAppBinder>>> {};

}  // namespace app_routes
