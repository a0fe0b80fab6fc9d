/*
 * GET page route at "new-plant": the new-plant binder fills the input, the action runs and raises
 * any error, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_plant_mae.hpp"
#include "src/srv/binders/new_plant_app_binder.hpp"
#include "src/srv/html_views/new_plant_view.hpp"

namespace app_routes {

extern template class PageRoute<"new-plant", Named<mae::NewPlantMae>,
                                Named<html_views::NewPlantView>,
                                Binds<Named<binders::NewPlantAppBinder>>>;

// Empty and final; the fields AppRoute, binder, action and view come from the base.
struct NewPlantAppRoute final
    : PageRoute<"new-plant", Named<mae::NewPlantMae>, Named<html_views::NewPlantView>,
                Binds<Named<binders::NewPlantAppBinder>>> {};

}  // namespace app_routes
