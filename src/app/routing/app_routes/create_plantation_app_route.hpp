/*
 * POST create-plantation through FormRoute: CreatePlantationAppBinder binds the posted form,
 * CreatePlantationMae runs, a renderable error shows NewPlantationView over a NewPlantationMaeOut,
 * and other errors go to RenderError.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_plantation_mae_out_res.hpp"
#include "src/dat/maes/new_plantation_mae_out.hpp"
#include "src/mae/create_plantation_mae.hpp"
#include "src/srv/binders/create_plantation_app_binder.hpp"
#include "src/srv/html_views/new_plantation_view.hpp"

namespace app_routes {

// Must repeat the base's six arguments exactly, because a different list would declare another
// specialization.
extern template class FormRoute<
    "create-plantation", Named<binders::CreatePlantationAppBinder>, Named<mae::CreatePlantationMae>,
    Named<html_views::NewPlantationView>, maes::NewPlantationMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantation, &maes::CreatePlantationMaeOutRes::Plantation>>;

// Adds nothing to FormRoute; the redirect after success is Target::Of over ShowPlantation and the
// result's Plantation member.
struct CreatePlantationAppRoute final
    : FormRoute<"create-plantation", Named<binders::CreatePlantationAppBinder>,
                Named<mae::CreatePlantationMae>, Named<html_views::NewPlantationView>,
                maes::NewPlantationMaeOut,
                ToSaved<&urlers::AppUrler::ShowPlantation,
                        &maes::CreatePlantationMaeOutRes::Plantation>> {};

}  // namespace app_routes
