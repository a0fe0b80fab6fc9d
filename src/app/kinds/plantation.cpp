// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_plantation_api_route.hpp"
#include "src/app/routing/api_routes/list_plantations_api_route.hpp"
#include "src/app/routing/api_routes/update_plantation_api_route.hpp"
#include "src/app/routing/app_routes/create_plantation_app_route.hpp"
#include "src/app/routing/app_routes/delete_plantation_app_route.hpp"
#include "src/app/routing/app_routes/edit_plantation_app_route.hpp"
#include "src/app/routing/app_routes/list_plantations_app_route.hpp"
#include "src/app/routing/app_routes/new_plantation_app_route.hpp"
#include "src/app/routing/app_routes/show_plantation_app_route.hpp"
#include "src/app/routing/app_routes/update_plantation_app_route.hpp"

// Plantations get the same three JSON routes as the other kinds: CreatePlantationMae,
// UpdatePlantationMae and ListPlantationsMae, each with its own JSON view.
template class api_routes::MaeApiRoute<mae::CreatePlantationMae,
                                       json_views::CreatePlantationJsonView>;

template class api_routes::MaeApiRoute<mae::UpdatePlantationMae,
                                       json_views::UpdatePlantationJsonView>;

template class api_routes::MaeApiRoute<mae::ListPlantationsMae,
                                       json_views::ListPlantationsJsonView>;

namespace app_routes {

// Takes six template arguments: the name, the binder, the mae, the view, the output type
// NewPlantationMaeOut shared with new-plantation, and ToSaved with ShowPlantation and
// CreatePlantationMaeOutRes::Plantation.
template class FormRoute<
    "create-plantation", Named<binders::CreatePlantationAppBinder>, Named<mae::CreatePlantationMae>,
    Named<html_views::NewPlantationView>, maes::NewPlantationMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantation, &maes::CreatePlantationMaeOutRes::Plantation>>;

// Unlike create and update, delete targets a fixed page, ListPlantations, through ToPage instead
// of ToSaved.
template class RedirectRoute<"delete-plantation", Named<mae::DeletePlantationMae>,
                             ToPage<&urlers::AppUrler::ListPlantations>, ReadsId>;

// An edit page with a binder; its view and output type recur in update-plantation below.
template class PageRoute<"edit-plantation", Named<mae::EditPlantationMae>,
                         Named<html_views::EditPlantationView>,
                         Binds<Named<binders::EditPlantationAppBinder>>>;

// This page and the JSON list route both use ListPlantationsMae. The page wraps it in Named with
// an HTML view and binder, and the JSON route uses it directly with ListPlantationsJsonView.
template class PageRoute<"list-plantations", Named<mae::ListPlantationsMae>,
                         Named<html_views::ListPlantationsView>,
                         Binds<Named<binders::ListPlantationsAppBinder>>>;

template class PageRoute<"new-plantation", Named<mae::NewPlantationMae>,
                         Named<html_views::NewPlantationView>,
                         Binds<Named<binders::NewPlantationAppBinder>>>;

// The show page has no binder, only ReadsId.
template class PageRoute<"show-plantation", Named<mae::ShowPlantationMae>,
                         Named<html_views::ShowPlantationView>, ReadsId>;

// Renaming EditPlantationView or EditPlantationMaeOut touches both this form and edit-plantation.
// ToSaved uses the Plantation member of UpdatePlantationMaeOutRes.
template class FormRoute<
    "update-plantation", Named<binders::UpdatePlantationAppBinder>, Named<mae::UpdatePlantationMae>,
    Named<html_views::EditPlantationView>, maes::EditPlantationMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantation, &maes::UpdatePlantationMaeOutRes::Plantation>>;

}  // namespace app_routes
