#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_garden_task_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_garden_task/form_section.hpp"
#include "src/srv/sections/new_garden_task/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewGardenTaskView =
    html_views::FormPageView<maes::NewGardenTaskMaeOut, sections::new_garden_task::TitleSection,
                             sections::new_garden_task::FormSection, "Garden Tasks",
                             &urlers::AppUrler::ListGardenTasks, "New">;

}  // namespace html_views
