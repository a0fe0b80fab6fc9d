/*
 * delete-plant-task on RedirectRoute: the Named DeletePlantTaskMae is the action, ToPage over
 * AppUrler::ListPlantTasks is the target, and ReadsId comes last.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_plant_task_mae.hpp"

namespace app_routes {

// This keeps the specialization from being instantiated in every includer, so its arguments must
// stay equal to the base's.
extern template class RedirectRoute<"delete-plant-task", Named<mae::DeletePlantTaskMae>,
                                    ToPage<&urlers::AppUrler::ListPlantTasks>, ReadsId>;

struct DeletePlantTaskAppRoute final
    : RedirectRoute<"delete-plant-task", Named<mae::DeletePlantTaskMae>,
                    ToPage<&urlers::AppUrler::ListPlantTasks>, ReadsId> {};

}  // namespace app_routes
