#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_garden_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/posted_form_binder.hpp"

namespace binders {

using CreateGardenAppBinder = binders::PostedFormBinder<maes::CreateGardenMaeIn>;

}  // namespace binders

extern template class binders::PostedFormBinder<maes::CreateGardenMaeIn>;

TAVORO_SERVICE_NAME(binders, CreateGardenAppBinder);
