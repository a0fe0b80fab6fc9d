#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plant_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/edit_plant/form_section.hpp"
#include "src/srv/sections/edit_plant/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using EditPlantView =
    html_views::FormPageView<maes::EditPlantMaeOut, sections::edit_plant::TitleSection,
                             sections::edit_plant::FormSection, "Plants",
                             &urlers::AppUrler::ListPlants, "Edit">;

}  // namespace html_views
