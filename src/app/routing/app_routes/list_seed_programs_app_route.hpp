/*
 * GET page route at "list-seed-programs" under "/app": the seed-programs binder reads the request
 * into the input, the action runs with its error raised, and the view renders the result.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_seed_programs_mae.hpp"
#include "src/srv/binders/list_seed_programs_app_binder.hpp"
#include "src/srv/html_views/list_seed_programs_view.hpp"

namespace app_routes {

// Files including this header skip instantiating this PageRoute; its members come from an explicit
// instantiation with exactly these arguments.
extern template class PageRoute<"list-seed-programs", Named<mae::ListSeedProgramsMae>,
                                Named<html_views::ListSeedProgramsView>,
                                Binds<Named<binders::ListSeedProgramsAppBinder>>>;

struct ListSeedProgramsAppRoute final
    : PageRoute<"list-seed-programs", Named<mae::ListSeedProgramsMae>,
                Named<html_views::ListSeedProgramsView>,
                Binds<Named<binders::ListSeedProgramsAppBinder>>> {};

}  // namespace app_routes
