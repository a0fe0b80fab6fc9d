// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_plant.hpp"

template struct container::PartWiring<container::ApiRouteServicesPlant>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreatePlantApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListPlantsApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdatePlantApiRoute>>;
