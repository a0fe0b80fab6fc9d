/*
 * edit-garden-task as a PageRoute over the Named EditGardenTaskMae and EditGardenTaskView, taking
 * Binds<Named<EditGardenTaskAppBinder>> as a fourth argument, the wrapper from which FormRoute
 * takes its Read step and reader fields.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_garden_task_mae.hpp"
#include "src/srv/binders/edit_garden_task_app_binder.hpp"
#include "src/srv/html_views/edit_garden_task_view.hpp"

namespace app_routes {

// Extern with the base's four arguments, which must be kept identical to them.
extern template class PageRoute<"edit-garden-task", Named<mae::EditGardenTaskMae>,
                                Named<html_views::EditGardenTaskView>,
                                Binds<Named<binders::EditGardenTaskAppBinder>>>;

struct EditGardenTaskAppRoute final : PageRoute<"edit-garden-task", Named<mae::EditGardenTaskMae>,
                                                Named<html_views::EditGardenTaskView>,
                                                Binds<Named<binders::EditGardenTaskAppBinder>>> {};

}  // namespace app_routes
