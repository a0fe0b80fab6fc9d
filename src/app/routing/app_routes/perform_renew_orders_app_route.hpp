/*
 * Form route at "perform-renew-orders" that pairs the renew-orders binder and action with the
 * see-renew-orders view and that view's output type, rather than an output type of its own.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/see_renew_orders_mae_out.hpp"
#include "src/mae/perform_renew_orders_mae.hpp"
#include "src/srv/binders/perform_renew_orders_app_binder.hpp"
#include "src/srv/html_views/see_renew_orders_view.hpp"

namespace app_routes {

// The default target after a success is the Home address, which ToPage builds from empty arguments
// without looking at the input or the output; a target named by the request takes its place.
extern template class FormRoute<"perform-renew-orders", Named<binders::PerformRenewOrdersAppBinder>,
                                Named<mae::PerformRenewOrdersMae>,
                                Named<html_views::SeeRenewOrdersView>, maes::SeeRenewOrdersMaeOut,
                                ToPage<&urlers::AppUrler::Home>>;

struct PerformRenewOrdersAppRoute final
    : FormRoute<"perform-renew-orders", Named<binders::PerformRenewOrdersAppBinder>,
                Named<mae::PerformRenewOrdersMae>, Named<html_views::SeeRenewOrdersView>,
                maes::SeeRenewOrdersMaeOut, ToPage<&urlers::AppUrler::Home>> {};

}  // namespace app_routes
