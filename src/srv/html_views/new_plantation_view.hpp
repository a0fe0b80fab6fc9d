#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plantation_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_plantation/form_section.hpp"
#include "src/srv/sections/new_plantation/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewPlantationView =
    html_views::FormPageView<maes::NewPlantationMaeOut, sections::new_plantation::TitleSection,
                             sections::new_plantation::FormSection, "Plantations",
                             &urlers::AppUrler::ListPlantations, "New">;

}  // namespace html_views
