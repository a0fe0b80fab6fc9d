/*
 * GET page route at "new-plantation" under "/app": the new-plantation binder reads the request
 * into the input, the action runs and raises any error, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_plantation_mae.hpp"
#include "src/srv/binders/new_plantation_app_binder.hpp"
#include "src/srv/html_views/new_plantation_view.hpp"

namespace app_routes {

extern template class PageRoute<"new-plantation", Named<mae::NewPlantationMae>,
                                Named<html_views::NewPlantationView>,
                                Binds<Named<binders::NewPlantationAppBinder>>>;

// Adds nothing; the container fills the inherited binder, action and view by the names each
// service declares beside itself.
struct NewPlantationAppRoute final : PageRoute<"new-plantation", Named<mae::NewPlantationMae>,
                                               Named<html_views::NewPlantationView>,
                                               Binds<Named<binders::NewPlantationAppBinder>>> {};

}  // namespace app_routes
