#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/show_plant_mae.hpp"
#include "src/srv/html_views/show_plant_view.hpp"

namespace app_routes {

extern template class PageRoute<"show-plant", Named<mae::ShowPlantMae>,
                                Named<html_views::ShowPlantView>, ReadsId>;

struct ShowPlantAppRoute final
    : PageRoute<"show-plant", Named<mae::ShowPlantMae>, Named<html_views::ShowPlantView>, ReadsId> {
};

}  // namespace app_routes
