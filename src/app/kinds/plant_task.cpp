// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_plant_task_api_route.hpp"
#include "src/app/routing/api_routes/list_plant_tasks_api_route.hpp"
#include "src/app/routing/api_routes/update_plant_task_api_route.hpp"
#include "src/app/routing/app_routes/create_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/list_plant_tasks_app_route.hpp"
#include "src/app/routing/app_routes/new_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/show_plant_task_app_route.hpp"
#include "src/app/routing/app_routes/update_plant_task_app_route.hpp"

template class api_routes::MaeApiRoute<mae::CreatePlantTaskMae, json_views::CreatePlantTaskJsonView,
                                       "CreatePlantTask">;

template class api_routes::MaeApiRoute<mae::UpdatePlantTaskMae, json_views::UpdatePlantTaskJsonView,
                                       "UpdatePlantTask">;

template class api_routes::MaeApiRoute<mae::ListPlantTasksMae, json_views::ListPlantTasksJsonView,
                                       "ListPlantTasks">;

namespace app_routes {

template class FormRoute<
    "create-plant-task", Named<binders::CreatePlantTaskAppBinder, "CreatePlantTaskAppBinder">,
    Named<mae::CreatePlantTaskMae, "CreatePlantTaskMae">,
    Named<html_views::NewPlantTaskView, "NewPlantTaskView">, maes::NewPlantTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::CreatePlantTaskMaeOutRes::PlantTask>>;

template class RedirectRoute<"delete-plant-task",
                             Named<mae::DeletePlantTaskMae, "DeletePlantTaskMae">,
                             ToPage<&urlers::AppUrler::ListPlantTasks>, ReadsId>;

template class PageRoute<"edit-plant-task", Named<mae::EditPlantTaskMae, "EditPlantTaskMae">,
                         Named<html_views::EditPlantTaskView, "EditPlantTaskView">,
                         Binds<Named<binders::EditPlantTaskAppBinder, "EditPlantTaskAppBinder">>>;

template class PageRoute<"list-plant-tasks", Named<mae::ListPlantTasksMae, "ListPlantTasksMae">,
                         Named<html_views::ListPlantTasksView, "ListPlantTasksView">,
                         Binds<Named<binders::ListPlantTasksAppBinder, "ListPlantTasksAppBinder">>>;

template class PageRoute<"new-plant-task", Named<mae::NewPlantTaskMae, "NewPlantTaskMae">,
                         Named<html_views::NewPlantTaskView, "NewPlantTaskView">,
                         Binds<Named<binders::NewPlantTaskAppBinder, "NewPlantTaskAppBinder">>>;

template class PageRoute<"show-plant-task", Named<mae::ShowPlantTaskMae, "ShowPlantTaskMae">,
                         Named<html_views::ShowPlantTaskView, "ShowPlantTaskView">, ReadsId>;

template class FormRoute<
    "update-plant-task", Named<binders::UpdatePlantTaskAppBinder, "UpdatePlantTaskAppBinder">,
    Named<mae::UpdatePlantTaskMae, "UpdatePlantTaskMae">,
    Named<html_views::EditPlantTaskView, "EditPlantTaskView">, maes::EditPlantTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::UpdatePlantTaskMaeOutRes::PlantTask>>;

}  // namespace app_routes
