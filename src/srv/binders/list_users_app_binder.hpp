#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_users_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/list_binder.hpp"

namespace binders {

using ListUsersAppBinder = binders::ListBinder<maes::ListUsersMaeIn>;

}  // namespace binders

extern template class binders::ListBinder<maes::ListUsersMaeIn>;

TAVORO_SERVICE_NAME(binders, ListUsersAppBinder);
