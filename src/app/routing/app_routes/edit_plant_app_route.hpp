/*
 * edit-plant on PageRoute, with EditPlantMae as the Named action, EditPlantView as the Named page,
 * and EditPlantAppBinder wrapped in Named and Binds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_plant_mae.hpp"
#include "src/srv/binders/edit_plant_app_binder.hpp"
#include "src/srv/html_views/edit_plant_view.hpp"

namespace app_routes {

extern template class PageRoute<"edit-plant", Named<mae::EditPlantMae>,
                                Named<html_views::EditPlantView>,
                                Binds<Named<binders::EditPlantAppBinder>>>;

// Final and memberless; its base is the specialization declared extern above.
struct EditPlantAppRoute final
    : PageRoute<"edit-plant", Named<mae::EditPlantMae>, Named<html_views::EditPlantView>,
                Binds<Named<binders::EditPlantAppBinder>>> {};

}  // namespace app_routes
