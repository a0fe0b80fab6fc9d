// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_event.hpp"

template struct container::PartWiring<container::AppRouteServicesEvent>;

template struct container::FieldWiring<std::shared_ptr<app_routes::SeeEventsAppRoute>>;
