/*
 * GET page route at "list-plantations": the plantations binder fills the action's input, the
 * action runs with its error raised, and the view turns the output into the page.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/list_plantations_mae.hpp"
#include "src/srv/binders/list_plantations_app_binder.hpp"
#include "src/srv/html_views/list_plantations_view.hpp"

namespace app_routes {

extern template class PageRoute<"list-plantations", Named<mae::ListPlantationsMae>,
                                Named<html_views::ListPlantationsView>,
                                Binds<Named<binders::ListPlantationsAppBinder>>>;

// Adds nothing to the base; the container finds the binder, action and view under the names
// declared beside each service, which is what Named supplies as field names.
struct ListPlantationsAppRoute final : PageRoute<"list-plantations", Named<mae::ListPlantationsMae>,
                                                 Named<html_views::ListPlantationsView>,
                                                 Binds<Named<binders::ListPlantationsAppBinder>>> {
};

}  // namespace app_routes
