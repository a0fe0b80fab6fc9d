#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_user_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/queried_form_binder.hpp"

namespace binders {

using NewUserAppBinder = binders::QueriedFormBinder<maes::NewUserMaeIn>;

}  // namespace binders

extern template class binders::QueriedFormBinder<maes::NewUserMaeIn>;

TAVORO_SERVICE_NAME(binders, NewUserAppBinder);
