/*
 * GET page route at "show-garden-task": the request's "id" query value becomes Request.Id of the
 * input, the action runs with any error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_garden_task_mae.hpp"
#include "src/srv/html_views/show_garden_task_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-garden-task", Named<mae::ShowGardenTaskMae>,
                                Named<html_views::ShowGardenTaskView>, ReadsId>;

// ReadsId contributes no fields, which leaves AppRoute, action and view.
struct ShowGardenTaskAppRoute final : PageRoute<"show-garden-task", Named<mae::ShowGardenTaskMae>,
                                                Named<html_views::ShowGardenTaskView>, ReadsId> {};

}  // namespace app_routes
