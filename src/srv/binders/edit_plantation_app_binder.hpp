#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plantation_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/queried_form_binder.hpp"

namespace binders {

using EditPlantationAppBinder = binders::QueriedFormBinder<maes::EditPlantationMaeIn>;

}  // namespace binders

extern template class binders::QueriedFormBinder<maes::EditPlantationMaeIn>;

TAVORO_SERVICE_NAME(binders, EditPlantationAppBinder);
