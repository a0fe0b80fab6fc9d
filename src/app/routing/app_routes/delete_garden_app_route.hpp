/*
 * delete-garden as a RedirectRoute, with DeleteGardenMae as its Named action, ToPage over
 * AppUrler::ListGardens as its target, and ReadsId as the last argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_garden_mae.hpp"

namespace app_routes {

// Extern and matching the base below, so includers do not instantiate it.
extern template class RedirectRoute<"delete-garden", Named<mae::DeleteGardenMae>,
                                    ToPage<&urlers::AppUrler::ListGardens>, ReadsId>;

struct DeleteGardenAppRoute final : RedirectRoute<"delete-garden", Named<mae::DeleteGardenMae>,
                                                  ToPage<&urlers::AppUrler::ListGardens>, ReadsId> {
};

}  // namespace app_routes
