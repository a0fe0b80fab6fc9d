// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_garden.hpp"

template struct container::PartWiring<container::ApiRouteServicesGarden>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreateGardenApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListGardensApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdateGardenApiRoute>>;
