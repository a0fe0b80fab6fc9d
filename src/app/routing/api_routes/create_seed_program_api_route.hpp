#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/create_seed_program_mae.hpp"
#include "src/srv/json_views/create_seed_program_json_view.hpp"

namespace api_routes {

using CreateSeedProgramApiRoute =
    api_routes::MaeApiRoute<mae::CreateSeedProgramMae, json_views::CreateSeedProgramJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::CreateSeedProgramMae,
                                              json_views::CreateSeedProgramJsonView>;
