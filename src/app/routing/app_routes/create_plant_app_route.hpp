/*
 * POST create-plant on the generic FormRoute: CreatePlantAppBinder reads the posted form,
 * CreatePlantMae runs, and when CanRenderView accepts the error NewPlantView is shown again over a
 * NewPlantMaeOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_plant_mae_out_res.hpp"
#include "src/dat/maes/new_plant_mae_out.hpp"
#include "src/mae/create_plant_mae.hpp"
#include "src/srv/binders/create_plant_app_binder.hpp"
#include "src/srv/html_views/new_plant_view.hpp"

namespace app_routes {

// Kept identical to the base's argument list below, so the extern declaration applies to it.
extern template class FormRoute<
    "create-plant", Named<binders::CreatePlantAppBinder>, Named<mae::CreatePlantMae>,
    Named<html_views::NewPlantView>, maes::NewPlantMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlant, &maes::CreatePlantMaeOutRes::Plant>>;

// The success redirect comes from Target::Of on this ToSaved.
struct CreatePlantAppRoute final
    : FormRoute<"create-plant", Named<binders::CreatePlantAppBinder>, Named<mae::CreatePlantMae>,
                Named<html_views::NewPlantView>, maes::NewPlantMaeOut,
                ToSaved<&urlers::AppUrler::ShowPlant, &maes::CreatePlantMaeOutRes::Plant>> {};

}  // namespace app_routes
