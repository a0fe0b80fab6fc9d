/*
 * edit-plantation as a PageRoute over the Named EditPlantationMae and EditPlantationView, with
 * Binds<Named<EditPlantationAppBinder>> as its fourth argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_plantation_mae.hpp"
#include "src/srv/binders/edit_plantation_app_binder.hpp"
#include "src/srv/html_views/edit_plantation_view.hpp"

namespace app_routes {

// Extern with the same four arguments as the base, and the two must stay in step.
extern template class PageRoute<"edit-plantation", Named<mae::EditPlantationMae>,
                                Named<html_views::EditPlantationView>,
                                Binds<Named<binders::EditPlantationAppBinder>>>;

// Adds no members, so all of its route behaviour is PageRoute's.
struct EditPlantationAppRoute final : PageRoute<"edit-plantation", Named<mae::EditPlantationMae>,
                                                Named<html_views::EditPlantationView>,
                                                Binds<Named<binders::EditPlantationAppBinder>>> {};

}  // namespace app_routes
