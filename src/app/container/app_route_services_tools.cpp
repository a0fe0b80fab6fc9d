// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_tools.hpp"

// Explicit instantiation definition of PartWiring for the tools part. The header declares it
// extern, so this is the only place it is instantiated for files that include that header.
template struct container::PartWiring<container::AppRouteServicesTools>;

// There are nine FieldWiring definitions, one per field type of AppRouteServicesTools, and they
// follow the header's extern list.
template struct container::FieldWiring<std::shared_ptr<app_routes::DisplayWeatherForecastAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::HomeAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::InstructPlannerAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::OverviewStorageAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::PerformAnalyseAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::PerformImagesRoutineAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::PerformRenewOrdersAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::SeePlannerAppRoute>>;
// This is the last entry. Its order and content must keep matching the header's extern
// declarations.
template struct container::FieldWiring<std::shared_ptr<app_routes::SeeRenewOrdersAppRoute>>;
