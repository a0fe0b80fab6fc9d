/*
 * GET page route at "see-renew-orders" under "/app": the see-renew-orders binder reads the request
 * into the action's input, the action runs with its error raised, and the view renders the output.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/see_renew_orders_mae.hpp"
#include "src/srv/binders/see_renew_orders_app_binder.hpp"
#include "src/srv/html_views/see_renew_orders_view.hpp"

namespace app_routes {

extern template class PageRoute<"see-renew-orders", Named<mae::SeeRenewOrdersMae>,
                                Named<html_views::SeeRenewOrdersView>,
                                Binds<Named<binders::SeeRenewOrdersAppBinder>>>;

// Its view is also the one the "perform-renew-orders" form route names, together with this page's
// output type.
struct SeeRenewOrdersAppRoute final : PageRoute<"see-renew-orders", Named<mae::SeeRenewOrdersMae>,
                                                Named<html_views::SeeRenewOrdersView>,
                                                Binds<Named<binders::SeeRenewOrdersAppBinder>>> {};

}  // namespace app_routes
