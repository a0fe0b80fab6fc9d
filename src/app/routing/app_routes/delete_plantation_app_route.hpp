/*
 * delete-plantation as a RedirectRoute with the Named DeletePlantationMae, a ToPage target over
 * AppUrler::ListPlantations, and ReadsId.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_plantation_mae.hpp"

namespace app_routes {

extern template class RedirectRoute<"delete-plantation", Named<mae::DeletePlantationMae>,
                                    ToPage<&urlers::AppUrler::ListPlantations>, ReadsId>;

// It has no members of its own, and its base is the one declared extern above, so that base is not
// instantiated here.
struct DeletePlantationAppRoute final
    : RedirectRoute<"delete-plantation", Named<mae::DeletePlantationMae>,
                    ToPage<&urlers::AppUrler::ListPlantations>, ReadsId> {};

}  // namespace app_routes
