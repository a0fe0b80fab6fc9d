// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/app_routes/see_events_app_route.hpp"

namespace app_routes {

template class PageRoute<"see-events", Named<mae::SeeEventsMae>, Named<html_views::SeeEventsView>>;

}  // namespace app_routes
