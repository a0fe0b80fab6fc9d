#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plants_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/list_binder.hpp"

namespace binders {

using ListPlantsAppBinder = binders::ListBinder<maes::ListPlantsMaeIn>;

}  // namespace binders

extern template class binders::ListBinder<maes::ListPlantsMaeIn>;

TAVORO_SERVICE_NAME(binders, ListPlantsAppBinder);
