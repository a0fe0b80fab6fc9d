#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plant_task_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_plant_task/form_section.hpp"
#include "src/srv/sections/new_plant_task/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewPlantTaskView =
    html_views::FormPageView<maes::NewPlantTaskMaeOut, sections::new_plant_task::TitleSection,
                             sections::new_plant_task::FormSection, "Plant Tasks",
                             &urlers::AppUrler::ListPlantTasks, "New">;

}  // namespace html_views
