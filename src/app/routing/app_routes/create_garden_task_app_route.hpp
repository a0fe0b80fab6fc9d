/*
 * POST create-garden-task through FormRoute: CreateGardenTaskAppBinder binds the posted form,
 * CreateGardenTaskMae acts, and a renderable error brings back NewGardenTaskView over a
 * NewGardenTaskMaeOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_garden_task_mae_out_res.hpp"
#include "src/dat/maes/new_garden_task_mae_out.hpp"
#include "src/mae/create_garden_task_mae.hpp"
#include "src/srv/binders/create_garden_task_app_binder.hpp"
#include "src/srv/html_views/new_garden_task_view.hpp"

namespace app_routes {

// Declared extern so this FormRoute specialization is instantiated only where an explicit
// instantiation definition with these same arguments exists, not in each includer.
extern template class FormRoute<
    "create-garden-task", Named<binders::CreateGardenTaskAppBinder>,
    Named<mae::CreateGardenTaskMae>, Named<html_views::NewGardenTaskView>,
    maes::NewGardenTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowGardenTask, &maes::CreateGardenTaskMaeOutRes::GardenTask>>;

// ToSaved pairs AppUrler::ShowGardenTask with the GardenTask member of CreateGardenTaskMaeOutRes,
// and FormRoute gets the redirect from it through Target::Of.
struct CreateGardenTaskAppRoute final
    : FormRoute<"create-garden-task", Named<binders::CreateGardenTaskAppBinder>,
                Named<mae::CreateGardenTaskMae>, Named<html_views::NewGardenTaskView>,
                maes::NewGardenTaskMaeOut,
                ToSaved<&urlers::AppUrler::ShowGardenTask,
                        &maes::CreateGardenTaskMaeOutRes::GardenTask>> {};

}  // namespace app_routes
