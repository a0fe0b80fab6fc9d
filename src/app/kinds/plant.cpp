// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_plant_api_route.hpp"
#include "src/app/routing/api_routes/list_plants_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_api_route.hpp"
#include "src/app/routing/app_routes/create_plant_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_app_route.hpp"
#include "src/app/routing/app_routes/list_plants_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_app_route.hpp"

// The plant JSON routes are create, update and list, each a mae paired with the JSON view of the
// same action name.
template class api_routes::MaeApiRoute<mae::CreatePlantMae, json_views::CreatePlantJsonView>;

template class api_routes::MaeApiRoute<mae::UpdatePlantMae, json_views::UpdatePlantJsonView>;

template class api_routes::MaeApiRoute<mae::ListPlantsMae, json_views::ListPlantsJsonView>;

namespace app_routes {

// The arguments run binder, mae, the NewPlantView page and its NewPlantMaeOut, then ToSaved built
// from AppUrler::ShowPlant and CreatePlantMaeOutRes::Plant. Every FormRoute in these files keeps
// that order.
template class FormRoute<"create-plant", Named<binders::CreatePlantAppBinder>,
                         Named<mae::CreatePlantMae>, Named<html_views::NewPlantView>,
                         maes::NewPlantMaeOut,
                         ToSaved<&urlers::AppUrler::ShowPlant, &maes::CreatePlantMaeOutRes::Plant>>;

// Redirects through ToPage to ListPlants and, like show-plant, carries ReadsId.
template class RedirectRoute<"delete-plant", Named<mae::DeletePlantMae>,
                             ToPage<&urlers::AppUrler::ListPlants>, ReadsId>;

// PageRoute takes a name, a mae and a view, then optional extras. Here the extra is Binds with a
// binder; show-plant has ReadsId, and see-events has none.
template class PageRoute<"edit-plant", Named<mae::EditPlantMae>, Named<html_views::EditPlantView>,
                         Binds<Named<binders::EditPlantAppBinder>>>;

template class PageRoute<"list-plants", Named<mae::ListPlantsMae>,
                         Named<html_views::ListPlantsView>,
                         Binds<Named<binders::ListPlantsAppBinder>>>;

template class PageRoute<"new-plant", Named<mae::NewPlantMae>, Named<html_views::NewPlantView>,
                         Binds<Named<binders::NewPlantAppBinder>>>;

template class PageRoute<"show-plant", Named<mae::ShowPlantMae>, Named<html_views::ShowPlantView>,
                         ReadsId>;

// The update form reuses EditPlantView and EditPlantMaeOut from edit-plant, and ToSaved picks the
// Plant member of UpdatePlantMaeOutRes.
template class FormRoute<"update-plant", Named<binders::UpdatePlantAppBinder>,
                         Named<mae::UpdatePlantMae>, Named<html_views::EditPlantView>,
                         maes::EditPlantMaeOut,
                         ToSaved<&urlers::AppUrler::ShowPlant, &maes::UpdatePlantMaeOutRes::Plant>>;

}  // namespace app_routes
