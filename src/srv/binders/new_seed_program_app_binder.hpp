#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_seed_program_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/queried_form_binder.hpp"

namespace binders {

using NewSeedProgramAppBinder = binders::QueriedFormBinder<maes::NewSeedProgramMaeIn>;

}  // namespace binders

extern template class binders::QueriedFormBinder<maes::NewSeedProgramMaeIn>;

TAVORO_SERVICE_NAME(binders, NewSeedProgramAppBinder);
