/*
 * edit-seed-program on PageRoute: the Named EditSeedProgramMae acts, EditSeedProgramView renders,
 * and EditSeedProgramAppBinder is passed through Named and Binds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_seed_program_mae.hpp"
#include "src/srv/binders/edit_seed_program_app_binder.hpp"
#include "src/srv/html_views/edit_seed_program_view.hpp"

namespace app_routes {

// Extern, so includers reuse one instantiation, and its arguments must equal those of the base
// below.
extern template class PageRoute<"edit-seed-program", Named<mae::EditSeedProgramMae>,
                                Named<html_views::EditSeedProgramView>,
                                Binds<Named<binders::EditSeedProgramAppBinder>>>;

// Final, with no members of its own.
struct EditSeedProgramAppRoute final
    : PageRoute<"edit-seed-program", Named<mae::EditSeedProgramMae>,
                Named<html_views::EditSeedProgramView>,
                Binds<Named<binders::EditSeedProgramAppBinder>>> {};

}  // namespace app_routes
