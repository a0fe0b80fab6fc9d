#pragma once

#include "src/dat/maes/perform_renew_orders_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/renew_orders_binder.hpp"

namespace binders {

// The submitted wizard, from the posted body.
using PerformRenewOrdersAppBinder =
    RenewOrdersBinder<maes::PerformRenewOrdersMaeIn, WizardSource::Posted>;

}  // namespace binders

TAVORO_SERVICE_NAME(binders, PerformRenewOrdersAppBinder);
