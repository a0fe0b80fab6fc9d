// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_seed_program_api_route.hpp"
#include "src/app/routing/api_routes/list_seed_programs_api_route.hpp"
#include "src/app/routing/api_routes/update_seed_program_api_route.hpp"
#include "src/app/routing/app_routes/create_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/delete_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/edit_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/list_seed_programs_app_route.hpp"
#include "src/app/routing/app_routes/new_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/show_seed_program_app_route.hpp"
#include "src/app/routing/app_routes/update_seed_program_app_route.hpp"

template class api_routes::MaeApiRoute<mae::CreateSeedProgramMae,
                                       json_views::CreateSeedProgramJsonView, "CreateSeedProgram">;

template class api_routes::MaeApiRoute<mae::UpdateSeedProgramMae,
                                       json_views::UpdateSeedProgramJsonView, "UpdateSeedProgram">;

template class api_routes::MaeApiRoute<mae::ListSeedProgramsMae,
                                       json_views::ListSeedProgramsJsonView, "ListSeedPrograms">;

namespace app_routes {

template class FormRoute<
    "create-seed-program", Named<binders::CreateSeedProgramAppBinder, "CreateSeedProgramAppBinder">,
    Named<mae::CreateSeedProgramMae, "CreateSeedProgramMae">,
    Named<html_views::NewSeedProgramView, "NewSeedProgramView">, maes::NewSeedProgramMaeOut,
    ToSaved<&urlers::AppUrler::ShowSeedProgram, &maes::CreateSeedProgramMaeOutRes::SeedProgram>>;

template class RedirectRoute<"delete-seed-program",
                             Named<mae::DeleteSeedProgramMae, "DeleteSeedProgramMae">,
                             ToPage<&urlers::AppUrler::ListSeedPrograms>, ReadsId>;

template class PageRoute<
    "edit-seed-program", Named<mae::EditSeedProgramMae, "EditSeedProgramMae">,
    Named<html_views::EditSeedProgramView, "EditSeedProgramView">,
    Binds<Named<binders::EditSeedProgramAppBinder, "EditSeedProgramAppBinder">>>;

template class PageRoute<
    "list-seed-programs", Named<mae::ListSeedProgramsMae, "ListSeedProgramsMae">,
    Named<html_views::ListSeedProgramsView, "ListSeedProgramsView">,
    Binds<Named<binders::ListSeedProgramsAppBinder, "ListSeedProgramsAppBinder">>>;

template class PageRoute<"new-seed-program", Named<mae::NewSeedProgramMae, "NewSeedProgramMae">,
                         Named<html_views::NewSeedProgramView, "NewSeedProgramView">,
                         Binds<Named<binders::NewSeedProgramAppBinder, "NewSeedProgramAppBinder">>>;

template class PageRoute<"show-seed-program", Named<mae::ShowSeedProgramMae, "ShowSeedProgramMae">,
                         Named<html_views::ShowSeedProgramView, "ShowSeedProgramView">, ReadsId>;

template class FormRoute<
    "update-seed-program", Named<binders::UpdateSeedProgramAppBinder, "UpdateSeedProgramAppBinder">,
    Named<mae::UpdateSeedProgramMae, "UpdateSeedProgramMae">,
    Named<html_views::EditSeedProgramView, "EditSeedProgramView">, maes::EditSeedProgramMaeOut,
    ToSaved<&urlers::AppUrler::ShowSeedProgram, &maes::UpdateSeedProgramMaeOutRes::SeedProgram>>;

}  // namespace app_routes
