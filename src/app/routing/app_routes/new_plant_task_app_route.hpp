/*
 * GET page route at "new-plant-task": the new-plant-task binder fills the action's input, the
 * action runs with its error raised, and the view renders the output with its Extra.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_plant_task_mae.hpp"
#include "src/srv/binders/new_plant_task_app_binder.hpp"
#include "src/srv/html_views/new_plant_task_view.hpp"

namespace app_routes {

extern template class PageRoute<"new-plant-task", Named<mae::NewPlantTaskMae>,
                                Named<html_views::NewPlantTaskView>,
                                Binds<Named<binders::NewPlantTaskAppBinder>>>;

// Final and empty; every field is inherited.
struct NewPlantTaskAppRoute final
    : PageRoute<"new-plant-task", Named<mae::NewPlantTaskMae>, Named<html_views::NewPlantTaskView>,
                Binds<Named<binders::NewPlantTaskAppBinder>>> {};

}  // namespace app_routes
