// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_garden_task.hpp"

// Explicit instantiation definition of PartWiring for the garden task part. It pairs with the
// extern declaration in the header, which keeps other translation units from instantiating it
// themselves.
template struct container::PartWiring<container::AppRouteServicesGardenTask>;

// These are the FieldWiring definitions for the seven field types of AppRouteServicesGardenTask.
// They must name the same types as the header's extern declarations.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreateGardenTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeleteGardenTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditGardenTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListGardenTasksAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewGardenTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowGardenTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdateGardenTaskAppRoute>>;
