#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/api_routes/mae_api_route.hpp"
#include "src/mae/list_seed_programs_mae.hpp"
#include "src/srv/json_views/list_seed_programs_json_view.hpp"

namespace api_routes {

using ListSeedProgramsApiRoute =
    api_routes::MaeApiRoute<mae::ListSeedProgramsMae, json_views::ListSeedProgramsJsonView>;

}  // namespace api_routes

extern template class api_routes::MaeApiRoute<mae::ListSeedProgramsMae,
                                              json_views::ListSeedProgramsJsonView>;
