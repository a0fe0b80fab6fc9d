/*
 * GET page route at "show-plantation": the input's Request.Id is taken from the "id" query value,
 * then the action runs with its error raised and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_plantation_mae.hpp"
#include "src/srv/html_views/show_plantation_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-plantation", Named<mae::ShowPlantationMae>,
                                Named<html_views::ShowPlantationView>, ReadsId>;

// ReadsId adds no fields; the inherited ones are AppRoute, action and view.
struct ShowPlantationAppRoute final : PageRoute<"show-plantation", Named<mae::ShowPlantationMae>,
                                                Named<html_views::ShowPlantationView>, ReadsId> {};

}  // namespace app_routes
