// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_plant_task.hpp"

// Explicit instantiation definition of PartWiring for the plant task part. It backs the extern
// declaration in the header, so other files that include it need not instantiate it.
template struct container::PartWiring<container::AppRouteServicesPlantTask>;

// FieldWiring is defined once for each of the seven field types below, mirroring the extern lines
// in the header.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreatePlantTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeletePlantTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditPlantTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListPlantTasksAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewPlantTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowPlantTaskAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdatePlantTaskAppRoute>>;
