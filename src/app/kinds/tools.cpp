// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/app_routes/display_weather_forecast_app_route.hpp"
#include "src/app/routing/app_routes/home_app_route.hpp"
#include "src/app/routing/app_routes/instruct_planner_app_route.hpp"
#include "src/app/routing/app_routes/overview_storage_app_route.hpp"
#include "src/app/routing/app_routes/perform_analyse_app_route.hpp"
#include "src/app/routing/app_routes/perform_images_routine_app_route.hpp"
#include "src/app/routing/app_routes/perform_renew_orders_app_route.hpp"
#include "src/app/routing/app_routes/see_planner_app_route.hpp"
#include "src/app/routing/app_routes/see_renew_orders_app_route.hpp"

namespace app_routes {

// These tool routes belong to no kind. None of them takes ReadsId, there are no JSON routes, and
// among the PageRoutes only see-renew-orders has Binds.
template class PageRoute<"display-weather-forecast", Named<mae::DisplayWeatherForecastMae>,
                         Named<html_views::DisplayWeatherForecastView>>;

// The empty name "" gives the home route its own specialization, with HomeMae and HomeView.
template class PageRoute<"", Named<mae::HomeMae>, Named<html_views::HomeView>>;

// FlashRoute takes only a name and a mae, with no view and no target page.
template class FlashRoute<"instruct-planner", Named<mae::InstructPlannerMae>>;

template class PageRoute<"overview-storage", Named<mae::OverviewStorageMae>,
                         Named<html_views::OverviewStorageView>>;

// perform-analyse and perform-images-routine both redirect through ToPage to AppUrler::Home and
// read no id.
template class RedirectRoute<"perform-analyse", Named<mae::PerformAnalyseMae>,
                             ToPage<&urlers::AppUrler::Home>>;

template class RedirectRoute<"perform-images-routine", Named<mae::PerformImagesRoutineMae>,
                             ToPage<&urlers::AppUrler::Home>>;

// Reuses SeeRenewOrdersView and SeeRenewOrdersMaeOut from see-renew-orders. Unlike the kind forms,
// it ends with ToPage to Home rather than ToSaved.
template class FormRoute<"perform-renew-orders", Named<binders::PerformRenewOrdersAppBinder>,
                         Named<mae::PerformRenewOrdersMae>, Named<html_views::SeeRenewOrdersView>,
                         maes::SeeRenewOrdersMaeOut, ToPage<&urlers::AppUrler::Home>>;

template class PageRoute<"see-planner", Named<mae::SeePlannerMae>,
                         Named<html_views::SeePlannerView>>;

// This is the page whose view the perform-renew-orders form shares.
template class PageRoute<"see-renew-orders", Named<mae::SeeRenewOrdersMae>,
                         Named<html_views::SeeRenewOrdersView>,
                         Binds<Named<binders::SeeRenewOrdersAppBinder>>>;

}  // namespace app_routes
