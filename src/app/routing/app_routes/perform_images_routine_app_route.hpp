/*
 * POST route at "perform-images-routine" without a reader: the input holds only its context, the
 * action runs and any error is raised, then its messages become flashes.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/redirect_route.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/mae/perform_images_routine_mae.hpp"

namespace app_routes {

extern template class RedirectRoute<"perform-images-routine", Named<mae::PerformImagesRoutineMae>,
                                    ToPage<&urlers::AppUrler::Home>>;

// The default redirect target is Home, built with empty arguments; ToPage ignores both the input
// and the output.
struct PerformImagesRoutineAppRoute final
    : RedirectRoute<"perform-images-routine", Named<mae::PerformImagesRoutineMae>,
                    ToPage<&urlers::AppUrler::Home>> {};

}  // namespace app_routes
