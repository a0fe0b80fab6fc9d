#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_gardens_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/list_binder.hpp"

namespace binders {

using ListGardensAppBinder = binders::ListBinder<maes::ListGardensMaeIn>;

}  // namespace binders

extern template class binders::ListBinder<maes::ListGardensMaeIn>;

TAVORO_SERVICE_NAME(binders, ListGardensAppBinder);
