// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_garden.hpp"

// Explicit instantiation definition of PartWiring for the garden part. The header declares it
// extern, so files that include the header do not instantiate it and rely on this single
// definition.
template struct container::PartWiring<container::AppRouteServicesGarden>;

// There is one FieldWiring definition for each field type of AppRouteServicesGarden, and this list
// must match the header's extern list entry for entry.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreateGardenAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeleteGardenAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditGardenAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListGardensAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewGardenAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowGardenAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdateGardenAppRoute>>;
