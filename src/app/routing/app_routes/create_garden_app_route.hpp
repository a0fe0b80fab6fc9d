/*
 * POST create-garden as a FormRoute: CreateGardenAppBinder reads the posted form, CreateGardenMae
 * runs, and an error that CanRenderView accepts renders NewGardenView again over a NewGardenMaeOut
 * built by ConvertOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_garden_mae_out_res.hpp"
#include "src/dat/maes/new_garden_mae_out.hpp"
#include "src/mae/create_garden_mae.hpp"
#include "src/srv/binders/create_garden_app_binder.hpp"
#include "src/srv/html_views/new_garden_view.hpp"

namespace app_routes {

// The arguments must match the base below exactly, or the base is instantiated in every includer
// instead.
extern template class FormRoute<
    "create-garden", Named<binders::CreateGardenAppBinder>, Named<mae::CreateGardenMae>,
    Named<html_views::NewGardenView>, maes::NewGardenMaeOut,
    ToSaved<&urlers::AppUrler::ShowGarden, &maes::CreateGardenMaeOutRes::Garden>>;

// After a success, Target::Of on this ToSaved, given the urler, the input and the output, yields
// the redirect.
struct CreateGardenAppRoute final
    : FormRoute<"create-garden", Named<binders::CreateGardenAppBinder>, Named<mae::CreateGardenMae>,
                Named<html_views::NewGardenView>, maes::NewGardenMaeOut,
                ToSaved<&urlers::AppUrler::ShowGarden, &maes::CreateGardenMaeOutRes::Garden>> {};

}  // namespace app_routes
