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

// The JSON side covers only create, update and list; delete, edit, new and show exist only as page
// routes. Each mae is paired with the JSON view of the same action.
template class api_routes::MaeApiRoute<mae::CreateGardenMae, json_views::CreateGardenJsonView>;

template class api_routes::MaeApiRoute<mae::UpdateGardenMae, json_views::UpdateGardenJsonView>;

template class api_routes::MaeApiRoute<mae::ListGardensMae, json_views::ListGardensJsonView>;

namespace app_routes {

// The route name is a string literal used as a template argument, which needs C++20. The form
// reuses NewGardenView and NewGardenMaeOut from the new-garden page. ToSaved pairs
// AppUrler::ShowGarden with the Garden member of the create result.
template class FormRoute<
    "create-garden", Named<binders::CreateGardenAppBinder>, Named<mae::CreateGardenMae>,
    Named<html_views::NewGardenView>, maes::NewGardenMaeOut,
    ToSaved<&urlers::AppUrler::ShowGarden, &maes::CreateGardenMaeOutRes::Garden>>;

// ReadsId appears only here and on show-garden. The target is the ListGardens page through ToPage,
// not a saved record through ToSaved.
template class RedirectRoute<"delete-garden", Named<mae::DeleteGardenMae>,
                             ToPage<&urlers::AppUrler::ListGardens>, ReadsId>;

template class PageRoute<"edit-garden", Named<mae::EditGardenMae>,
                         Named<html_views::EditGardenView>,
                         Binds<Named<binders::EditGardenAppBinder>>>;

template class PageRoute<"list-gardens", Named<mae::ListGardensMae>,
                         Named<html_views::ListGardensView>,
                         Binds<Named<binders::ListGardensAppBinder>>>;

template class PageRoute<"new-garden", Named<mae::NewGardenMae>, Named<html_views::NewGardenView>,
                         Binds<Named<binders::NewGardenAppBinder>>>;

template class PageRoute<"show-garden", Named<mae::ShowGardenMae>,
                         Named<html_views::ShowGardenView>, ReadsId>;

// This form shares EditGardenView and EditGardenMaeOut with edit-garden, so changing that view's
// input type affects both routes. The arguments must match the declarations in the route headers
// exactly, since any other list names a different specialization.
template class FormRoute<
    "update-garden", Named<binders::UpdateGardenAppBinder>, Named<mae::UpdateGardenMae>,
    Named<html_views::EditGardenView>, maes::EditGardenMaeOut,
    ToSaved<&urlers::AppUrler::ShowGarden, &maes::UpdateGardenMaeOutRes::Garden>>;

}  // namespace app_routes
