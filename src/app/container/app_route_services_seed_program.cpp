// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/app_route_services_seed_program.hpp"

// Explicit instantiation definition of PartWiring for the seed program part. The header's matching
// extern declaration tells including files to use this one rather than instantiate their own.
template struct container::PartWiring<container::AppRouteServicesSeedProgram>;

// One FieldWiring definition for each seed program route field type. The set must equal the
// header's extern declarations.
template struct container::FieldWiring<std::shared_ptr<app_routes::CreateSeedProgramAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::DeleteSeedProgramAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::EditSeedProgramAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ListSeedProgramsAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::NewSeedProgramAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::ShowSeedProgramAppRoute>>;
template struct container::FieldWiring<std::shared_ptr<app_routes::UpdateSeedProgramAppRoute>>;
