/*
 * delete-plant as a RedirectRoute over DeletePlantMae, targeting ToPage of AppUrler::ListPlants,
 * with ReadsId as the fourth argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_plant_mae.hpp"

namespace app_routes {

// Extern with the same four arguments as the base, so one instantiation serves all includers.
extern template class RedirectRoute<"delete-plant", Named<mae::DeletePlantMae>,
                                    ToPage<&urlers::AppUrler::ListPlants>, ReadsId>;

struct DeletePlantAppRoute final : RedirectRoute<"delete-plant", Named<mae::DeletePlantMae>,
                                                 ToPage<&urlers::AppUrler::ListPlants>, ReadsId> {};

}  // namespace app_routes
