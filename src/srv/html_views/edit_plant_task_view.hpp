#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plant_task_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/edit_plant_task/form_section.hpp"
#include "src/srv/sections/edit_plant_task/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using EditPlantTaskView =
    html_views::FormPageView<maes::EditPlantTaskMaeOut, sections::edit_plant_task::TitleSection,
                             sections::edit_plant_task::FormSection, "Plant Tasks",
                             &urlers::AppUrler::ListPlantTasks, "Edit">;

}  // namespace html_views
