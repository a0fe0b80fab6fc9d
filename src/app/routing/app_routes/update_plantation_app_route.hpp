/*
 * Declares the route of the update-plantation form as a FormRoute specialization joining the
 * UpdatePlantationAppBinder, the UpdatePlantationMae, the EditPlantationView and the
 * EditPlantationMaeOut record. ToSaved receives ShowPlantation and the Plantation member of
 * UpdatePlantationMaeOutRes.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_plantation_mae_out.hpp"
#include "src/dat/maes/update_plantation_mae_out_res.hpp"
#include "src/mae/update_plantation_mae.hpp"
#include "src/srv/binders/update_plantation_app_binder.hpp"
#include "src/srv/html_views/edit_plantation_view.hpp"

namespace app_routes {

// The specialization is only declared here, so includers skip its instantiation and rely on one
// explicit instantiation definition with the same arguments at link time.
extern template class FormRoute<
    "update-plantation", Named<binders::UpdatePlantationAppBinder>, Named<mae::UpdatePlantationMae>,
    Named<html_views::EditPlantationView>, maes::EditPlantationMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantation, &maes::UpdatePlantationMaeOutRes::Plantation>>;

// The base must name exactly the arguments declared extern above, otherwise the extern declaration
// no longer covers it.
struct UpdatePlantationAppRoute final
    : FormRoute<"update-plantation", Named<binders::UpdatePlantationAppBinder>,
                Named<mae::UpdatePlantationMae>, Named<html_views::EditPlantationView>,
                maes::EditPlantationMaeOut,
                ToSaved<&urlers::AppUrler::ShowPlantation,
                        &maes::UpdatePlantationMaeOutRes::Plantation>> {};

}  // namespace app_routes
