/*
 * Form route at "update-garden" that pairs the update binder and action with the edit-garden view
 * and the edit action's output type, so the form's view and output come from the edit operation.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_garden_mae_out.hpp"
#include "src/dat/maes/update_garden_mae_out_res.hpp"
#include "src/mae/update_garden_mae.hpp"
#include "src/srv/binders/update_garden_app_binder.hpp"
#include "src/srv/html_views/edit_garden_view.hpp"

namespace app_routes {

// The default target after a success is the saved garden's detail page: ToSaved calls ShowGarden
// with the Id of Response.Garden in the update output and empty other arguments, so a saved garden
// with Id 7 gives ShowGarden(7, {}).
extern template class FormRoute<
    "update-garden", Named<binders::UpdateGardenAppBinder>, Named<mae::UpdateGardenMae>,
    Named<html_views::EditGardenView>, maes::EditGardenMaeOut,
    ToSaved<&urlers::AppUrler::ShowGarden, &maes::UpdateGardenMaeOutRes::Garden>>;

struct UpdateGardenAppRoute final
    : FormRoute<"update-garden", Named<binders::UpdateGardenAppBinder>, Named<mae::UpdateGardenMae>,
                Named<html_views::EditGardenView>, maes::EditGardenMaeOut,
                ToSaved<&urlers::AppUrler::ShowGarden, &maes::UpdateGardenMaeOutRes::Garden>> {};

}  // namespace app_routes
