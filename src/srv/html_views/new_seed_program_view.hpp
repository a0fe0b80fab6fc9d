#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_seed_program_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_seed_program/form_section.hpp"
#include "src/srv/sections/new_seed_program/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewSeedProgramView =
    html_views::FormPageView<maes::NewSeedProgramMaeOut, sections::new_seed_program::TitleSection,
                             sections::new_seed_program::FormSection, "Seed Programs",
                             &urlers::AppUrler::ListSeedPrograms, "New">;

}  // namespace html_views
