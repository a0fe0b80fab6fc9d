/*
 * Declares the route of the update-seed-program form as a FormRoute specialization made of the
 * UpdateSeedProgramAppBinder, the UpdateSeedProgramMae, the EditSeedProgramView and the
 * EditSeedProgramMaeOut record. Its ToSaved argument is ShowSeedProgram with the SeedProgram
 * member of UpdateSeedProgramMaeOutRes.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_seed_program_mae_out.hpp"
#include "src/dat/maes/update_seed_program_mae_out_res.hpp"
#include "src/mae/update_seed_program_mae.hpp"
#include "src/srv/binders/update_seed_program_app_binder.hpp"
#include "src/srv/html_views/edit_seed_program_view.hpp"

namespace app_routes {

// Declared extern so that no including unit instantiates it; the link needs one explicit
// instantiation definition with these very arguments.
extern template class FormRoute<
    "update-seed-program", Named<binders::UpdateSeedProgramAppBinder>,
    Named<mae::UpdateSeedProgramMae>, Named<html_views::EditSeedProgramView>,
    maes::EditSeedProgramMaeOut,
    ToSaved<&urlers::AppUrler::ShowSeedProgram, &maes::UpdateSeedProgramMaeOutRes::SeedProgram>>;

// A final, named type over the same specialization; its arguments must stay identical to the
// extern declaration.
struct UpdateSeedProgramAppRoute final
    : FormRoute<"update-seed-program", Named<binders::UpdateSeedProgramAppBinder>,
                Named<mae::UpdateSeedProgramMae>, Named<html_views::EditSeedProgramView>,
                maes::EditSeedProgramMaeOut,
                ToSaved<&urlers::AppUrler::ShowSeedProgram,
                        &maes::UpdateSeedProgramMaeOutRes::SeedProgram>> {};

}  // namespace app_routes
