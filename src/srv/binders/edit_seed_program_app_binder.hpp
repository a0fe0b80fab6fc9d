#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_seed_program_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/queried_form_binder.hpp"

namespace binders {

using EditSeedProgramAppBinder = binders::QueriedFormBinder<maes::EditSeedProgramMaeIn>;

}  // namespace binders

extern template class binders::QueriedFormBinder<maes::EditSeedProgramMaeIn>;

TAVORO_SERVICE_NAME(binders, EditSeedProgramAppBinder);
