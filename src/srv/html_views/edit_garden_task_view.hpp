#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_garden_task_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/edit_garden_task/form_section.hpp"
#include "src/srv/sections/edit_garden_task/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using EditGardenTaskView =
    html_views::FormPageView<maes::EditGardenTaskMaeOut, sections::edit_garden_task::TitleSection,
                             sections::edit_garden_task::FormSection, "Garden Tasks",
                             &urlers::AppUrler::ListGardenTasks, "Edit">;

}  // namespace html_views
