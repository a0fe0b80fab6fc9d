#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/home_mae.hpp"
#include "src/srv/html_views/home_view.hpp"

namespace app_routes {

extern template class PageRoute<"", Named<mae::HomeMae>, Named<html_views::HomeView>>;

struct HomeAppRoute final : PageRoute<"", Named<mae::HomeMae>, Named<html_views::HomeView>> {};

}  // namespace app_routes
