// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_garden_api_route.hpp"
#include "src/app/routing/api_routes/list_gardens_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_api_route.hpp"
#include "src/app/routing/app_routes/create_garden_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_app_route.hpp"
#include "src/app/routing/app_routes/list_gardens_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_app_route.hpp"

template class api_routes::MaeApiRoute<mae::CreateGardenMae, json_views::CreateGardenJsonView,
                                       "CreateGarden">;

template class api_routes::MaeApiRoute<mae::UpdateGardenMae, json_views::UpdateGardenJsonView,
                                       "UpdateGarden">;

template class api_routes::MaeApiRoute<mae::ListGardensMae, json_views::ListGardensJsonView,
                                       "ListGardens">;

namespace app_routes {

template class FormRoute<
    "create-garden", Named<binders::CreateGardenAppBinder, "CreateGardenAppBinder">,
    Named<mae::CreateGardenMae, "CreateGardenMae">,
    Named<html_views::NewGardenView, "NewGardenView">, maes::NewGardenMaeOut,
    ToSaved<&urlers::AppUrler::ShowGarden, &maes::CreateGardenMaeOutRes::Garden>>;

template class RedirectRoute<"delete-garden", Named<mae::DeleteGardenMae, "DeleteGardenMae">,
                             ToPage<&urlers::AppUrler::ListGardens>, ReadsId>;

template class PageRoute<"edit-garden", Named<mae::EditGardenMae, "EditGardenMae">,
                         Named<html_views::EditGardenView, "EditGardenView">,
                         Binds<Named<binders::EditGardenAppBinder, "EditGardenAppBinder">>>;

template class PageRoute<"list-gardens", Named<mae::ListGardensMae, "ListGardensMae">,
                         Named<html_views::ListGardensView, "ListGardensView">,
                         Binds<Named<binders::ListGardensAppBinder, "ListGardensAppBinder">>>;

template class PageRoute<"new-garden", Named<mae::NewGardenMae, "NewGardenMae">,
                         Named<html_views::NewGardenView, "NewGardenView">,
                         Binds<Named<binders::NewGardenAppBinder, "NewGardenAppBinder">>>;

template class PageRoute<"show-garden", Named<mae::ShowGardenMae, "ShowGardenMae">,
                         Named<html_views::ShowGardenView, "ShowGardenView">, ReadsId>;

template class FormRoute<
    "update-garden", Named<binders::UpdateGardenAppBinder, "UpdateGardenAppBinder">,
    Named<mae::UpdateGardenMae, "UpdateGardenMae">,
    Named<html_views::EditGardenView, "EditGardenView">, maes::EditGardenMaeOut,
    ToSaved<&urlers::AppUrler::ShowGarden, &maes::UpdateGardenMaeOutRes::Garden>>;

}  // namespace app_routes
