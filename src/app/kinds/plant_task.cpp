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

// Of these three JSON routes, ApiRouter's ReadOnlyPaths reports only list-plant-tasks.
template class api_routes::MaeApiRoute<mae::CreatePlantTaskMae,
                                       json_views::CreatePlantTaskJsonView>;

template class api_routes::MaeApiRoute<mae::UpdatePlantTaskMae,
                                       json_views::UpdatePlantTaskJsonView>;

template class api_routes::MaeApiRoute<mae::ListPlantTasksMae, json_views::ListPlantTasksJsonView>;

namespace app_routes {

// Because "create-plant-task" is a template argument, each route name gives a distinct
// specialization. The form uses the new-plant-task view and output type, and ToSaved leads to
// ShowPlantTask through the PlantTask member.
template class FormRoute<
    "create-plant-task", Named<binders::CreatePlantTaskAppBinder>, Named<mae::CreatePlantTaskMae>,
    Named<html_views::NewPlantTaskView>, maes::NewPlantTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::CreatePlantTaskMaeOutRes::PlantTask>>;

// Delete takes an id via ReadsId and goes to the ListPlantTasks page. Unlike PageRoute and
// FormRoute, it has no view argument.
template class RedirectRoute<"delete-plant-task", Named<mae::DeletePlantTaskMae>,
                             ToPage<&urlers::AppUrler::ListPlantTasks>, ReadsId>;

template class PageRoute<"edit-plant-task", Named<mae::EditPlantTaskMae>,
                         Named<html_views::EditPlantTaskView>,
                         Binds<Named<binders::EditPlantTaskAppBinder>>>;

// The list page binds ListPlantTasksAppBinder, while the JSON list route names no binder in its
// template arguments.
template class PageRoute<"list-plant-tasks", Named<mae::ListPlantTasksMae>,
                         Named<html_views::ListPlantTasksView>,
                         Binds<Named<binders::ListPlantTasksAppBinder>>>;

// The view of new-plant-task is also the view of the create-plant-task form.
template class PageRoute<"new-plant-task", Named<mae::NewPlantTaskMae>,
                         Named<html_views::NewPlantTaskView>,
                         Binds<Named<binders::NewPlantTaskAppBinder>>>;

template class PageRoute<"show-plant-task", Named<mae::ShowPlantTaskMae>,
                         Named<html_views::ShowPlantTaskView>, ReadsId>;

// Mirrors create-plant-task with the edit pair, EditPlantTaskView and EditPlantTaskMaeOut, and the
// PlantTask member of UpdatePlantTaskMaeOutRes for ToSaved.
template class FormRoute<
    "update-plant-task", Named<binders::UpdatePlantTaskAppBinder>, Named<mae::UpdatePlantTaskMae>,
    Named<html_views::EditPlantTaskView>, maes::EditPlantTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowPlantTask, &maes::UpdatePlantTaskMaeOutRes::PlantTask>>;

}  // namespace app_routes
