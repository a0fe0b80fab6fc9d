#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_seed_programs_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/list_binder.hpp"

namespace binders {

using ListSeedProgramsAppBinder = binders::ListBinder<maes::ListSeedProgramsMaeIn>;

}  // namespace binders

extern template class binders::ListBinder<maes::ListSeedProgramsMaeIn>;

TAVORO_SERVICE_NAME(binders, ListSeedProgramsAppBinder);
