#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_garden_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/edit_garden/form_section.hpp"
#include "src/srv/sections/edit_garden/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using EditGardenView =
    html_views::FormPageView<maes::EditGardenMaeOut, sections::edit_garden::TitleSection,
                             sections::edit_garden::FormSection, "Gardens",
                             &urlers::AppUrler::ListGardens, "Edit">;

}  // namespace html_views
