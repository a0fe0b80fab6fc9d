/*
 * Declares the show user page as its dependencies: the URL builder, the kit, the tiled layout, and
 * the title and show sections. Each is a public std::shared_ptr that stays null until set from
 * outside. H renders a ShowUserMaeOut into goc::HTML with them.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/show_user_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/user.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/show_user/show_section.hpp"
#include "src/srv/sections/show_user/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The show user page.
struct ShowUserView {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::show_user::ShowSection> ShowSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::show_user::TitleSection> TitleSection;

  goc::HTML H(const maes::ShowUserMaeOut& out) const;

  // Names all five members; keep it in step with the fields.
  TAVORO_FIELDS(AppUrler, Kit, ShowSection, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ShowUserView);
