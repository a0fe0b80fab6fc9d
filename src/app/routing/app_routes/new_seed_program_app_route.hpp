/*
 * GET page route at "new-seed-program": the new-seed-program binder fills the action's input, the
 * action runs with its error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/new_seed_program_mae.hpp"
#include "src/srv/binders/new_seed_program_app_binder.hpp"
#include "src/srv/html_views/new_seed_program_view.hpp"

namespace app_routes {

// Files including this header do not instantiate this PageRoute on their own; an explicit
// instantiation with exactly these arguments supplies it.
extern template class PageRoute<"new-seed-program", Named<mae::NewSeedProgramMae>,
                                Named<html_views::NewSeedProgramView>,
                                Binds<Named<binders::NewSeedProgramAppBinder>>>;

struct NewSeedProgramAppRoute final : PageRoute<"new-seed-program", Named<mae::NewSeedProgramMae>,
                                                Named<html_views::NewSeedProgramView>,
                                                Binds<Named<binders::NewSeedProgramAppBinder>>> {};

}  // namespace app_routes
