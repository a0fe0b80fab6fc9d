#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_user_mae_out.hpp"
#include "src/srv/html_views/form_page_view.hpp"
#include "src/srv/sections/new_user/form_section.hpp"
#include "src/srv/sections/new_user/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

using NewUserView = html_views::FormPageView<maes::NewUserMaeOut, sections::new_user::TitleSection,
                                             sections::new_user::FormSection, "Users",
                                             &urlers::AppUrler::ListUsers, "New">;

}  // namespace html_views
