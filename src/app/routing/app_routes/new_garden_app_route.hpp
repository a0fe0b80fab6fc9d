/*
 * GET page route at "new-garden": the new-garden binder fills the input, the action runs and any
 * error it returns is raised, then the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_garden_mae.hpp"
#include "src/srv/binders/new_garden_app_binder.hpp"
#include "src/srv/html_views/new_garden_view.hpp"

namespace app_routes {

extern template class PageRoute<"new-garden", Named<mae::NewGardenMae>,
                                Named<html_views::NewGardenView>,
                                Binds<Named<binders::NewGardenAppBinder>>>;

// Final and empty; all four fields are inherited from the base.
struct NewGardenAppRoute final
    : PageRoute<"new-garden", Named<mae::NewGardenMae>, Named<html_views::NewGardenView>,
                Binds<Named<binders::NewGardenAppBinder>>> {};

}  // namespace app_routes
