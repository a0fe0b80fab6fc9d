/*
 * GET page route at "list-garden-tasks" under "/app": the garden-tasks binder fills the action's
 * input, the action runs with any error it returns raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_garden_tasks_mae.hpp"
#include "src/srv/binders/list_garden_tasks_app_binder.hpp"
#include "src/srv/html_views/list_garden_tasks_view.hpp"

namespace app_routes {

// Files that include this header do not instantiate this PageRoute themselves; an explicit
// instantiation with exactly these arguments supplies its members.
extern template class PageRoute<"list-garden-tasks", Named<mae::ListGardenTasksMae>,
                                Named<html_views::ListGardenTasksView>,
                                Binds<Named<binders::ListGardenTasksAppBinder>>>;

struct ListGardenTasksAppRoute final
    : PageRoute<"list-garden-tasks", Named<mae::ListGardenTasksMae>,
                Named<html_views::ListGardenTasksView>,
                Binds<Named<binders::ListGardenTasksAppBinder>>> {};

}  // namespace app_routes
