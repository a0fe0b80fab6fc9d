#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_seed_program_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using CreateSeedProgramJsonView =
    json_views::FormJsonView<maes::CreateSeedProgramMaeOut, mdl::SeedProgram>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::CreateSeedProgramMaeOut, mdl::SeedProgram>;

TAVORO_SERVICE_NAME(json_views, CreateSeedProgramJsonView);
