/*
 * GET page route at "list-plants": the plants binder fills the input, the action runs and raises
 * any error, and the view renders the output together with its Extra.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_plants_mae.hpp"
#include "src/srv/binders/list_plants_app_binder.hpp"
#include "src/srv/html_views/list_plants_view.hpp"

namespace app_routes {

extern template class PageRoute<"list-plants", Named<mae::ListPlantsMae>,
                                Named<html_views::ListPlantsView>,
                                Binds<Named<binders::ListPlantsAppBinder>>>;

// Final and empty; the fields AppRoute, binder, action and view are all inherited.
struct ListPlantsAppRoute final
    : PageRoute<"list-plants", Named<mae::ListPlantsMae>, Named<html_views::ListPlantsView>,
                Binds<Named<binders::ListPlantsAppBinder>>> {};

}  // namespace app_routes
