// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_garden_task.hpp"

template struct container::PartWiring<container::ApiRouteServicesGardenTask>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreateGardenTaskApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListGardenTasksApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdateGardenTaskApiRoute>>;
