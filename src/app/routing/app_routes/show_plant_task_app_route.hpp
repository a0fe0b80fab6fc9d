/*
 * GET page route at "show-plant-task": ReadsId copies the "id" query value into Request.Id, the
 * action runs with its error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_plant_task_mae.hpp"
#include "src/srv/html_views/show_plant_task_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-plant-task", Named<mae::ShowPlantTaskMae>,
                                Named<html_views::ShowPlantTaskView>, ReadsId>;

// Only AppRoute, action and view are inherited, because ReadsId has no fields.
struct ShowPlantTaskAppRoute final : PageRoute<"show-plant-task", Named<mae::ShowPlantTaskMae>,
                                               Named<html_views::ShowPlantTaskView>, ReadsId> {};

}  // namespace app_routes
