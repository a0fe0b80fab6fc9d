#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/update_seed_program_mae.hpp"
#include "src/srv/json_views/update_seed_program_json_view.hpp"

namespace api_routes {

using UpdateSeedProgramApiRoute =
    api_routes::MaeApiRoute<mae::UpdateSeedProgramMae, json_views::UpdateSeedProgramJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::UpdateSeedProgramMae,
                                              json_views::UpdateSeedProgramJsonView>;
