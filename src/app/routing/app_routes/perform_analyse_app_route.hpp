/*
 * POST route at "perform-analyse" with no form page or reader: the action runs on an input holding
 * only its context, any error is raised, and on success its messages are saved as flashes.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/perform_analyse_mae.hpp"

namespace app_routes {

// Unless the request names a target of its own, success redirects to the Home address, which
// ToPage builds from empty arguments.
extern template class RedirectRoute<"perform-analyse", Named<mae::PerformAnalyseMae>,
                                    ToPage<&urlers::AppUrler::Home>>;

struct PerformAnalyseAppRoute final
    : RedirectRoute<"perform-analyse", Named<mae::PerformAnalyseMae>,
                    ToPage<&urlers::AppUrler::Home>> {};

}  // namespace app_routes
