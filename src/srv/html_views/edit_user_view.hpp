#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_user_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/edit_user/form_section.hpp"
#include "src/srv/sections/edit_user/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using EditUserView =
    html_views::FormPageView<maes::EditUserMaeOut, sections::edit_user::TitleSection,
                             sections::edit_user::FormSection, "Users",
                             &urlers::AppUrler::ListUsers, "Edit">;

}  // namespace html_views
