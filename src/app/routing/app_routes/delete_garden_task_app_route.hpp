/*
 * delete-garden-task on RedirectRoute: DeleteGardenTaskMae is the Named action, ToPage over
 * AppUrler::ListGardenTasks is the target, and ReadsId is the last argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_garden_task_mae.hpp"

namespace app_routes {

extern template class RedirectRoute<"delete-garden-task", Named<mae::DeleteGardenTaskMae>,
                                    ToPage<&urlers::AppUrler::ListGardenTasks>, ReadsId>;

// Final and memberless; all of its behaviour comes from the base, whose arguments the extern
// declaration repeats.
struct DeleteGardenTaskAppRoute final
    : RedirectRoute<"delete-garden-task", Named<mae::DeleteGardenTaskMae>,
                    ToPage<&urlers::AppUrler::ListGardenTasks>, ReadsId> {};

}  // namespace app_routes
