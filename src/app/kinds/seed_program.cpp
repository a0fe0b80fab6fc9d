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

// The JSON routes use the mae types directly, while the page routes below wrap every mae, view and
// binder in Named.
template class api_routes::MaeApiRoute<mae::CreateSeedProgramMae,
                                       json_views::CreateSeedProgramJsonView>;

template class api_routes::MaeApiRoute<mae::UpdateSeedProgramMae,
                                       json_views::UpdateSeedProgramJsonView>;

template class api_routes::MaeApiRoute<mae::ListSeedProgramsMae,
                                       json_views::ListSeedProgramsJsonView>;

namespace app_routes {

// Pairs with new-seed-program through the same NewSeedProgramView and NewSeedProgramMaeOut.
// ToSaved couples AppUrler::ShowSeedProgram with CreateSeedProgramMaeOutRes::SeedProgram, a member
// pointer checked at compile time.
template class FormRoute<
    "create-seed-program", Named<binders::CreateSeedProgramAppBinder>,
    Named<mae::CreateSeedProgramMae>, Named<html_views::NewSeedProgramView>,
    maes::NewSeedProgramMaeOut,
    ToSaved<&urlers::AppUrler::ShowSeedProgram, &maes::CreateSeedProgramMaeOutRes::SeedProgram>>;

// Goes to ListSeedPrograms through ToPage and takes ReadsId.
template class RedirectRoute<"delete-seed-program", Named<mae::DeleteSeedProgramMae>,
                             ToPage<&urlers::AppUrler::ListSeedPrograms>, ReadsId>;

// The edit, list and new seed-program pages each name their own AppBinder inside
// Binds<Named<...>>.
template class PageRoute<"edit-seed-program", Named<mae::EditSeedProgramMae>,
                         Named<html_views::EditSeedProgramView>,
                         Binds<Named<binders::EditSeedProgramAppBinder>>>;

// This list-seed-programs path is the page route; ApiRouter registers the JSON one under its own
// kPath.
template class PageRoute<"list-seed-programs", Named<mae::ListSeedProgramsMae>,
                         Named<html_views::ListSeedProgramsView>,
                         Binds<Named<binders::ListSeedProgramsAppBinder>>>;

template class PageRoute<"new-seed-program", Named<mae::NewSeedProgramMae>,
                         Named<html_views::NewSeedProgramView>,
                         Binds<Named<binders::NewSeedProgramAppBinder>>>;

// The show page carries ReadsId and no Binds.
template class PageRoute<"show-seed-program", Named<mae::ShowSeedProgramMae>,
                         Named<html_views::ShowSeedProgramView>, ReadsId>;

// Built like create-seed-program but from the edit pair, EditSeedProgramView and
// EditSeedProgramMaeOut, and the SeedProgram member of UpdateSeedProgramMaeOutRes.
template class FormRoute<
    "update-seed-program", Named<binders::UpdateSeedProgramAppBinder>,
    Named<mae::UpdateSeedProgramMae>, Named<html_views::EditSeedProgramView>,
    maes::EditSeedProgramMaeOut,
    ToSaved<&urlers::AppUrler::ShowSeedProgram, &maes::UpdateSeedProgramMaeOutRes::SeedProgram>>;

}  // namespace app_routes
