// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/api_route_services_seed_program.hpp"

template struct container::PartWiring<container::ApiRouteServicesSeedProgram>;

template struct container::FieldWiring<std::shared_ptr<api_routes::CreateSeedProgramApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::ListSeedProgramsApiRoute>>;
template struct container::FieldWiring<std::shared_ptr<api_routes::UpdateSeedProgramApiRoute>>;
