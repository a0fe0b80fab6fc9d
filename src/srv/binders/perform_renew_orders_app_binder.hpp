#pragma once

#include "src/dat/maes/perform_renew_orders_mae_in.hpp"
#include "src/srv/binders/renew_orders_binder.hpp"

namespace binders {

// The submitted wizard, from the posted body.
using PerformRenewOrdersAppBinder =
    RenewOrdersBinder<maes::PerformRenewOrdersMaeIn, WizardSource::Posted>;

}  // namespace binders
