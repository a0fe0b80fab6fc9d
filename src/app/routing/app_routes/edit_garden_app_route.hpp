/*
 * edit-garden as a PageRoute: EditGardenMae is the Named action, EditGardenView is the Named page,
 * and Binds<Named<EditGardenAppBinder>> is the same Binds wrapper that FormRoute derives from.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_garden_mae.hpp"
#include "src/srv/binders/edit_garden_app_binder.hpp"
#include "src/srv/html_views/edit_garden_view.hpp"

namespace app_routes {

// It matches the base below exactly, so the extern declaration applies.
extern template class PageRoute<"edit-garden", Named<mae::EditGardenMae>,
                                Named<html_views::EditGardenView>,
                                Binds<Named<binders::EditGardenAppBinder>>>;

struct EditGardenAppRoute final
    : PageRoute<"edit-garden", Named<mae::EditGardenMae>, Named<html_views::EditGardenView>,
                Binds<Named<binders::EditGardenAppBinder>>> {};

}  // namespace app_routes
