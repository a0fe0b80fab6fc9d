#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/see_events_mae.hpp"
#include "src/srv/html_views/see_events_view.hpp"

namespace app_routes {

extern template class PageRoute<"see-events", Named<mae::SeeEventsMae>,
                                Named<html_views::SeeEventsView>>;

struct SeeEventsAppRoute final
    : PageRoute<"see-events", Named<mae::SeeEventsMae>, Named<html_views::SeeEventsView>> {};

}  // namespace app_routes
