/*
 * GET page route at "show-seed-program": ReadsId sets Request.Id from the "id" query value, the
 * action runs with any error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_seed_program_mae.hpp"
#include "src/srv/html_views/show_seed_program_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-seed-program", Named<mae::ShowSeedProgramMae>,
                                Named<html_views::ShowSeedProgramView>, ReadsId>;

// Final and empty; the three inherited fields are AppRoute, action and view.
struct ShowSeedProgramAppRoute final
    : PageRoute<"show-seed-program", Named<mae::ShowSeedProgramMae>,
                Named<html_views::ShowSeedProgramView>, ReadsId> {};

}  // namespace app_routes
