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

template class api_routes::MaeApiRoute<mae::CreatePlantMae, json_views::CreatePlantJsonView,
                                       "CreatePlant">;

template class api_routes::MaeApiRoute<mae::UpdatePlantMae, json_views::UpdatePlantJsonView,
                                       "UpdatePlant">;

template class api_routes::MaeApiRoute<mae::ListPlantsMae, json_views::ListPlantsJsonView,
                                       "ListPlants">;

namespace app_routes {

template class FormRoute<"create-plant",
                         Named<binders::CreatePlantAppBinder, "CreatePlantAppBinder">,
                         Named<mae::CreatePlantMae, "CreatePlantMae">,
                         Named<html_views::NewPlantView, "NewPlantView">, maes::NewPlantMaeOut,
                         ToSaved<&urlers::AppUrler::ShowPlant, &maes::CreatePlantMaeOutRes::Plant>>;

template class RedirectRoute<"delete-plant", Named<mae::DeletePlantMae, "DeletePlantMae">,
                             ToPage<&urlers::AppUrler::ListPlants>, ReadsId>;

template class PageRoute<"edit-plant", Named<mae::EditPlantMae, "EditPlantMae">,
                         Named<html_views::EditPlantView, "EditPlantView">,
                         Binds<Named<binders::EditPlantAppBinder, "EditPlantAppBinder">>>;

template class PageRoute<"list-plants", Named<mae::ListPlantsMae, "ListPlantsMae">,
                         Named<html_views::ListPlantsView, "ListPlantsView">,
                         Binds<Named<binders::ListPlantsAppBinder, "ListPlantsAppBinder">>>;

template class PageRoute<"new-plant", Named<mae::NewPlantMae, "NewPlantMae">,
                         Named<html_views::NewPlantView, "NewPlantView">,
                         Binds<Named<binders::NewPlantAppBinder, "NewPlantAppBinder">>>;

template class PageRoute<"show-plant", Named<mae::ShowPlantMae, "ShowPlantMae">,
                         Named<html_views::ShowPlantView, "ShowPlantView">, ReadsId>;

template class FormRoute<"update-plant",
                         Named<binders::UpdatePlantAppBinder, "UpdatePlantAppBinder">,
                         Named<mae::UpdatePlantMae, "UpdatePlantMae">,
                         Named<html_views::EditPlantView, "EditPlantView">, maes::EditPlantMaeOut,
                         ToSaved<&urlers::AppUrler::ShowPlant, &maes::UpdatePlantMaeOutRes::Plant>>;

}  // namespace app_routes
