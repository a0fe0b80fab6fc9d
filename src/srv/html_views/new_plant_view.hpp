#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plant_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_plant/form_section.hpp"
#include "src/srv/sections/new_plant/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewPlantView =
    html_views::FormPageView<maes::NewPlantMaeOut, sections::new_plant::TitleSection,
                             sections::new_plant::FormSection, "Plants",
                             &urlers::AppUrler::ListPlants, "New">;

}  // namespace html_views
