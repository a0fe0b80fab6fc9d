// Written by tools/kinds/generate.py; edit the script, not this file.
// The compiled home of these names: every other unit sees them declared only.
#include "src/app/routing/api_routes/create_garden_task_api_route.hpp"
#include "src/app/routing/api_routes/list_garden_tasks_api_route.hpp"
#include "src/app/routing/api_routes/update_garden_task_api_route.hpp"
#include "src/app/routing/app_routes/create_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/delete_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/edit_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/list_garden_tasks_app_route.hpp"
#include "src/app/routing/app_routes/new_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/show_garden_task_app_route.hpp"
#include "src/app/routing/app_routes/update_garden_task_app_route.hpp"

// Each kind has three JSON routes, create, update and list, matching the create-, update- and
// list- paths that ApiRouter registers.
template class api_routes::MaeApiRoute<mae::CreateGardenTaskMae,
                                       json_views::CreateGardenTaskJsonView>;

template class api_routes::MaeApiRoute<mae::UpdateGardenTaskMae,
                                       json_views::UpdateGardenTaskJsonView>;

template class api_routes::MaeApiRoute<mae::ListGardenTasksMae,
                                       json_views::ListGardenTasksJsonView>;

namespace app_routes {

// The form renders NewGardenTaskView with NewGardenTaskMaeOut, the same pair that new-garden-task
// uses, so both routes must agree on that output type. ToSaved takes AppUrler::ShowGardenTask and
// the GardenTask member of CreateGardenTaskMaeOutRes.
template class FormRoute<
    "create-garden-task", Named<binders::CreateGardenTaskAppBinder>,
    Named<mae::CreateGardenTaskMae>, Named<html_views::NewGardenTaskView>,
    maes::NewGardenTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowGardenTask, &maes::CreateGardenTaskMaeOutRes::GardenTask>>;

// Takes ReadsId like show-garden-task and targets the ListGardenTasks page through ToPage.
template class RedirectRoute<"delete-garden-task", Named<mae::DeleteGardenTaskMae>,
                             ToPage<&urlers::AppUrler::ListGardenTasks>, ReadsId>;

// The edit, list and new pages each carry a Binds binder; show-garden-task uses ReadsId instead.
template class PageRoute<"edit-garden-task", Named<mae::EditGardenTaskMae>,
                         Named<html_views::EditGardenTaskView>,
                         Binds<Named<binders::EditGardenTaskAppBinder>>>;

template class PageRoute<"list-garden-tasks", Named<mae::ListGardenTasksMae>,
                         Named<html_views::ListGardenTasksView>,
                         Binds<Named<binders::ListGardenTasksAppBinder>>>;

template class PageRoute<"new-garden-task", Named<mae::NewGardenTaskMae>,
                         Named<html_views::NewGardenTaskView>,
                         Binds<Named<binders::NewGardenTaskAppBinder>>>;

template class PageRoute<"show-garden-task", Named<mae::ShowGardenTaskMae>,
                         Named<html_views::ShowGardenTaskView>, ReadsId>;

// Uses the same view and output type as edit-garden-task, with ShowGardenTask and the GardenTask
// member of UpdateGardenTaskMaeOutRes as its ToSaved pair. A misspelled member here fails to
// compile rather than misroute.
template class FormRoute<
    "update-garden-task", Named<binders::UpdateGardenTaskAppBinder>,
    Named<mae::UpdateGardenTaskMae>, Named<html_views::EditGardenTaskView>,
    maes::EditGardenTaskMaeOut,
    ToSaved<&urlers::AppUrler::ShowGardenTask, &maes::UpdateGardenTaskMaeOutRes::GardenTask>>;

}  // namespace app_routes
