/*
 * GET page route at "show-garden": ReadsId sets the input's Request.Id from the query value "id",
 * then the action runs with its error raised and the view renders it.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_garden_mae.hpp"
#include "src/srv/html_views/show_garden_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-garden", Named<mae::ShowGardenMae>,
                                Named<html_views::ShowGardenView>, ReadsId>;

// ReadsId adds no fields, so only AppRoute, the action and the view are inherited.
struct ShowGardenAppRoute final : PageRoute<"show-garden", Named<mae::ShowGardenMae>,
                                            Named<html_views::ShowGardenView>, ReadsId> {};

}  // namespace app_routes
