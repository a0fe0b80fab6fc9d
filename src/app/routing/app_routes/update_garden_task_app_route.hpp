/*
 * Form route at "update-garden-task" that joins the update binder and action with the
 * edit-garden-task view and the edit action's output type, rather than types of the update
 * operation itself.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/form_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/targets.hpp"
#include "src/dat/maes/edit_garden_task_mae_out.hpp"
#include "src/dat/maes/update_garden_task_mae_out_res.hpp"
#include "src/mae/update_garden_task_mae.hpp"
#include "src/srv/binders/update_garden_task_app_binder.hpp"
#include "src/srv/html_views/edit_garden_task_view.hpp"

namespace app_routes {

// The default target after a success is the saved task's detail page: ToSaved dereferences
// Response.GardenTask of the update output and passes its Id to ShowGardenTask with empty other
// arguments, so a task with Id 12 gives ShowGardenTask(12, {}); a target named by the request
// replaces it.
extern template class FormRoute<
    "update-garden-task", Named<binders::UpdateGardenTaskAppBinder>,
    Named<mae::UpdateGardenTaskMae>, Named<html_views::EditGardenTaskView>,
    maes::EditGardenTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowGardenTask, &maes::UpdateGardenTaskMaeOutRes::GardenTask>>;

// Final and empty; its arguments must match the explicit instantiation declared above exactly, or
// that instantiation does not apply to this base.
struct UpdateGardenTaskAppRoute final
    : FormRoute<"update-garden-task", Named<binders::UpdateGardenTaskAppBinder>,
                Named<mae::UpdateGardenTaskMae>, Named<html_views::EditGardenTaskView>,
                maes::EditGardenTaskMaeOut,
                ToSaved<&urlers::AppUrler::ShowGardenTask,
                        &maes::UpdateGardenTaskMaeOutRes::GardenTask>> {};

}  // namespace app_routes
