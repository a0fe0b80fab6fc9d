/*
 * GET page route at "list-plant-tasks" under "/app": the plant-tasks binder fills the input before
 * the action runs, an error from the action is raised, and the view renders the output with its
 * Extra.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_plant_tasks_mae.hpp"
#include "src/srv/binders/list_plant_tasks_app_binder.hpp"
#include "src/srv/html_views/list_plant_tasks_view.hpp"

namespace app_routes {

// Files that include this header do not instantiate this PageRoute on their own; the instantiation
// comes from one explicit definition with these arguments.
extern template class PageRoute<"list-plant-tasks", Named<mae::ListPlantTasksMae>,
                                Named<html_views::ListPlantTasksView>,
                                Binds<Named<binders::ListPlantTasksAppBinder>>>;

struct ListPlantTasksAppRoute final : PageRoute<"list-plant-tasks", Named<mae::ListPlantTasksMae>,
                                                Named<html_views::ListPlantTasksView>,
                                                Binds<Named<binders::ListPlantTasksAppBinder>>> {};

}  // namespace app_routes
