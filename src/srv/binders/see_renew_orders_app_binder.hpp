#pragma once

#include "src/dat/maes/see_renew_orders_mae_in.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/srv/binders/renew_orders_binder.hpp"

namespace binders {

// The wizard prefilled from the page's URL; a posted body is not read.
using SeeRenewOrdersAppBinder = RenewOrdersBinder<maes::SeeRenewOrdersMaeIn, WizardSource::Queried>;

}  // namespace binders

TAVORO_SERVICE_NAME(binders, SeeRenewOrdersAppBinder);
