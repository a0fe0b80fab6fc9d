#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_seed_program_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/posted_form_binder.hpp"

namespace binders {

using CreateSeedProgramAppBinder = binders::PostedFormBinder<maes::CreateSeedProgramMaeIn>;

}  // namespace binders

extern template class binders::PostedFormBinder<maes::CreateSeedProgramMaeIn>;

TAVORO_SERVICE_NAME(binders, CreateSeedProgramAppBinder);
