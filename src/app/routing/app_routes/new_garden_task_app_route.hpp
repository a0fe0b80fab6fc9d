/*
 * GET page route at "new-garden-task" under "/app": the new-garden-task binder reads the request
 * into the action's input, the action runs with its error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_garden_task_mae.hpp"
#include "src/srv/binders/new_garden_task_app_binder.hpp"
#include "src/srv/html_views/new_garden_task_view.hpp"

namespace app_routes {

// Files including this header do not instantiate this PageRoute themselves; one explicit
// instantiation with these arguments provides it.
extern template class PageRoute<"new-garden-task", Named<mae::NewGardenTaskMae>,
                                Named<html_views::NewGardenTaskView>,
                                Binds<Named<binders::NewGardenTaskAppBinder>>>;

struct NewGardenTaskAppRoute final : PageRoute<"new-garden-task", Named<mae::NewGardenTaskMae>,
                                               Named<html_views::NewGardenTaskView>,
                                               Binds<Named<binders::NewGardenTaskAppBinder>>> {};

}  // namespace app_routes
