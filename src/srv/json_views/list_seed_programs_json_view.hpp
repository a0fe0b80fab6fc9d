#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_seed_programs_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListSeedProgramsJsonView =
    json_views::ListJsonView<maes::ListSeedProgramsMaeOut, mdl::SeedProgram>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListSeedProgramsMaeOut, mdl::SeedProgram>;

TAVORO_SERVICE_NAME(json_views, ListSeedProgramsJsonView);
