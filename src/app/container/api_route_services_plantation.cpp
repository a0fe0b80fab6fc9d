// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_plantation.hpp"

template struct container::PartWiring<container::ApiRouteServicesPlantation>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreatePlantationApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListPlantationsApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdatePlantationApiRoute>>;
