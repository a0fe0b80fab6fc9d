/*
 * Declares the route of the update-plant form as a FormRoute specialization that ties together the
 * UpdatePlantAppBinder, the UpdatePlantMae, the EditPlantView and the EditPlantMaeOut record. It
 * also names ShowPlant with the Plant member of UpdatePlantMaeOutRes as the ToSaved argument.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_plant_mae_out.hpp"
#include "src/dat/maes/update_plant_mae_out_res.hpp"
#include "src/mae/update_plant_mae.hpp"
#include "src/srv/binders/update_plant_app_binder.hpp"
#include "src/srv/html_views/edit_plant_view.hpp"

namespace app_routes {

// Because of the extern declaration, including units do not instantiate this specialization
// themselves; an explicit instantiation definition with the same arguments must exist for the
// link.
extern template class FormRoute<
    "update-plant", Named<binders::UpdatePlantAppBinder>, Named<mae::UpdatePlantMae>,
    Named<html_views::EditPlantView>, maes::EditPlantMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlant, &maes::UpdatePlantMaeOutRes::Plant>>;

// The arguments must match the extern declaration exactly, or a different specialization is
// instantiated implicitly here.
struct UpdatePlantAppRoute final
    : FormRoute<"update-plant", Named<binders::UpdatePlantAppBinder>, Named<mae::UpdatePlantMae>,
                Named<html_views::EditPlantView>, maes::EditPlantMaeOut,
                ToSaved<&urlers::AppUrler::ShowPlant, &maes::UpdatePlantMaeOutRes::Plant>> {};

}  // namespace app_routes
