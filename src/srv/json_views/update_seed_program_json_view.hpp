#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_seed_program_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using UpdateSeedProgramJsonView =
    json_views::FormJsonView<maes::UpdateSeedProgramMaeOut, mdl::SeedProgram>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::UpdateSeedProgramMaeOut, mdl::SeedProgram>;

TAVORO_SERVICE_NAME(json_views, UpdateSeedProgramJsonView);
