// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_plantation.hpp"

// Explicit instantiation definition of PartWiring for the plantation part. The header's extern
// declaration makes other translation units use this definition instead of their own.
template struct container::PartWiring<container::AppRouteServicesPlantation>;

// These FieldWiring definitions cover the seven plantation route field types, matching the
// header's extern list one for one.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreatePlantationAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeletePlantationAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditPlantationAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListPlantationsAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewPlantationAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowPlantationAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdatePlantationAppRoute>>;
