/*
 * delete-seed-program on RedirectRoute: DeleteSeedProgramMae acts, ToPage over
 * AppUrler::ListSeedPrograms is the target, and ReadsId is the last argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_seed_program_mae.hpp"

namespace app_routes {

// Extern, so any change to the four arguments must be made in the base below too.
extern template class RedirectRoute<"delete-seed-program", Named<mae::DeleteSeedProgramMae>,
                                    ToPage<&urlers::AppUrler::ListSeedPrograms>, ReadsId>;

struct DeleteSeedProgramAppRoute final
    : RedirectRoute<"delete-seed-program", Named<mae::DeleteSeedProgramMae>,
                    ToPage<&urlers::AppUrler::ListSeedPrograms>, ReadsId> {};

}  // namespace app_routes
