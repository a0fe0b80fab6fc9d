#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/see_planner_mae.hpp"
#include "src/srv/html_views/see_planner_view.hpp"

namespace app_routes {

extern template class PageRoute<"see-planner", Named<mae::SeePlannerMae>,
                                Named<html_views::SeePlannerView>>;

struct SeePlannerAppRoute final
    : PageRoute<"see-planner", Named<mae::SeePlannerMae>, Named<html_views::SeePlannerView>> {};

}  // namespace app_routes
