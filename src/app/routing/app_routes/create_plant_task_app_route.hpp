/*
 * POST create-plant-task through FormRoute: CreatePlantTaskAppBinder reads the form,
 * CreatePlantTaskMae acts, and a renderable error brings back NewPlantTaskView over a
 * NewPlantTaskMaeOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/create_plant_task_mae_out_res.hpp"
#include "src/dat/maes/new_plant_task_mae_out.hpp"
#include "src/mae/create_plant_task_mae.hpp"
#include "src/srv/binders/create_plant_task_app_binder.hpp"
#include "src/srv/html_views/new_plant_task_view.hpp"

namespace app_routes {

// Extern, so this specialization's members are not instantiated in each file that includes the
// header.
extern template class FormRoute<
    "create-plant-task", Named<binders::CreatePlantTaskAppBinder>, Named<mae::CreatePlantTaskMae>,
    Named<html_views::NewPlantTaskView>, maes::NewPlantTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::CreatePlantTaskMaeOutRes::PlantTask>>;

// ToSaved names AppUrler::ShowPlantTask and the PlantTask member of the result type, from which
// the redirect is derived.
struct CreatePlantTaskAppRoute final
    : FormRoute<
          "create-plant-task", Named<binders::CreatePlantTaskAppBinder>,
          Named<mae::CreatePlantTaskMae>, Named<html_views::NewPlantTaskView>,
          maes::NewPlantTaskMaeOut,
          ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::CreatePlantTaskMaeOutRes::PlantTask>> {};

}  // namespace app_routes
