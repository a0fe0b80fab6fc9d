// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_plant_task.hpp"

template struct container::PartWiring<container::ApiRouteServicesPlantTask>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreatePlantTaskApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListPlantTasksApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdatePlantTaskApiRoute>>;
