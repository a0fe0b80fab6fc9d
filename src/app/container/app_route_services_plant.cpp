// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_plant.hpp"

// Explicit instantiation definition of PartWiring for the plant part. Because the header marks it
// extern, this is the definition that including files use.
template struct container::PartWiring<container::AppRouteServicesPlant>;

// One FieldWiring definition per plant route field type, in step with the header's extern
// declarations.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreatePlantAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeletePlantAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditPlantAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListPlantsAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewPlantAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowPlantAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdatePlantAppRoute>>;
