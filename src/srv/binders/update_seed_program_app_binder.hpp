#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_seed_program_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/posted_form_binder.hpp"

namespace binders {

using UpdateSeedProgramAppBinder = binders::PostedFormBinder<maes::UpdateSeedProgramMaeIn>;

}  // namespace binders

extern template class binders::PostedFormBinder<maes::UpdateSeedProgramMaeIn>;

TAVORO_SERVICE_NAME(binders, UpdateSeedProgramAppBinder);
