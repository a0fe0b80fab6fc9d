/*
 * delete-user as a RedirectRoute over the Named DeleteUserMae, with ToPage of AppUrler::ListUsers
 * as its target, and with ReadsId.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/delete_user_mae.hpp"

namespace app_routes {

extern template class RedirectRoute<"delete-user", Named<mae::DeleteUserMae>,
                                    ToPage<&urlers::AppUrler::ListUsers>, ReadsId>;

// Final and memberless, built on the very base declared extern above, so its code is instantiated
// elsewhere.
struct DeleteUserAppRoute final : RedirectRoute<"delete-user", Named<mae::DeleteUserMae>,
                                                ToPage<&urlers::AppUrler::ListUsers>, ReadsId> {};

}  // namespace app_routes
