#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plantation_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/edit_plantation/form_section.hpp"
#include "src/srv/sections/edit_plantation/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using EditPlantationView =
    html_views::FormPageView<maes::EditPlantationMaeOut, sections::edit_plantation::TitleSection,
                             sections::edit_plantation::FormSection, "Plantations",
                             &urlers::AppUrler::ListPlantations, "Edit">;

}  // namespace html_views
