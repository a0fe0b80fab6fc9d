/*
 * POST create-seed-program as a FormRoute whose binder is CreateSeedProgramAppBinder, whose action
 * is CreateSeedProgramMae and whose form page is NewSeedProgramView, re-rendered over a
 * NewSeedProgramMaeOut built from a failed submission.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_seed_program_mae_out_res.hpp"
#include "src/dat/maes/new_seed_program_mae_out.hpp"
#include "src/mae/create_seed_program_mae.hpp"
#include "src/srv/binders/create_seed_program_app_binder.hpp"
#include "src/srv/html_views/new_seed_program_view.hpp"

namespace app_routes {

// An extern declaration with the base's exact arguments, so includers reuse one instantiation.
extern template class FormRoute<
    "create-seed-program", Named<binders::CreateSeedProgramAppBinder>,
    Named<mae::CreateSeedProgramMae>, Named<html_views::NewSeedProgramView>,
    maes::NewSeedProgramMaeOut,
    ToSaved<&urlers::AppUrler::ShowSeedProgram, &maes::CreateSeedProgramMaeOutRes::SeedProgram>>;

// Final and memberless; ToSaved over ShowSeedProgram and the SeedProgram member gives the success
// redirect.
struct CreateSeedProgramAppRoute final
    : FormRoute<"create-seed-program", Named<binders::CreateSeedProgramAppBinder>,
                Named<mae::CreateSeedProgramMae>, Named<html_views::NewSeedProgramView>,
                maes::NewSeedProgramMaeOut,
                ToSaved<&urlers::AppUrler::ShowSeedProgram,
                        &maes::CreateSeedProgramMaeOutRes::SeedProgram>> {};

}  // namespace app_routes
