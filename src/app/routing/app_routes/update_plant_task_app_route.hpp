/*
 * Declares the route of the update-plant-task form as a FormRoute specialization over the
 * UpdatePlantTaskAppBinder, the UpdatePlantTaskMae, the EditPlantTaskView and the
 * EditPlantTaskMaeOut record. Its ToSaved argument pairs ShowPlantTask with the PlantTask member
 * of UpdatePlantTaskMaeOutRes.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_plant_task_mae_out.hpp"
#include "src/dat/maes/update_plant_task_mae_out_res.hpp"
#include "src/mae/update_plant_task_mae.hpp"
#include "src/srv/binders/update_plant_task_app_binder.hpp"
#include "src/srv/html_views/edit_plant_task_view.hpp"

namespace app_routes {

// Keeps every including unit from instantiating the specialization; one explicit instantiation
// definition with identical arguments has to be linked in.
extern template class FormRoute<
    "update-plant-task", Named<binders::UpdatePlantTaskAppBinder>, Named<mae::UpdatePlantTaskMae>,
    Named<html_views::EditPlantTaskView>, maes::EditPlantTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::UpdatePlantTaskMaeOutRes::PlantTask>>;

// Repeats the extern arguments one for one; any difference names another specialization that is
// then instantiated implicitly.
struct UpdatePlantTaskAppRoute final
    : FormRoute<
          "update-plant-task", Named<binders::UpdatePlantTaskAppBinder>,
          Named<mae::UpdatePlantTaskMae>, Named<html_views::EditPlantTaskView>,
          maes::EditPlantTaskMaeOut,
          ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::UpdatePlantTaskMaeOutRes::PlantTask>> {};

}  // namespace app_routes
