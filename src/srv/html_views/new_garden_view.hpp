#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_garden_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_garden/form_section.hpp"
#include "src/srv/sections/new_garden/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewGardenView =
    html_views::FormPageView<maes::NewGardenMaeOut, sections::new_garden::TitleSection,
                             sections::new_garden::FormSection, "Gardens",
                             &urlers::AppUrler::ListGardens, "New">;

}  // namespace html_views
