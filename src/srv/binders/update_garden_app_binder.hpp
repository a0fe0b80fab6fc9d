#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_garden_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/posted_form_binder.hpp"

namespace binders {

using UpdateGardenAppBinder = binders::PostedFormBinder<maes::UpdateGardenMaeIn>;

}  // namespace binders

extern template class binders::PostedFormBinder<maes::UpdateGardenMaeIn>;

TAVORO_SERVICE_NAME(binders, UpdateGardenAppBinder);
