/*
 * Declares the seed program list view: a struct of shared pointers to the URL builder, the list
 * and title sections, the component kit and the tiled layout. Its one method H turns a
 * ListSeedProgramsMaeOut into the page's HTML.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/list_seed_programs_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/list_seed_programs/list_section.hpp"
#include "src/srv/sections/list_seed_programs/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The list seed programs page.
struct ListSeedProgramsView {
  // AppUrler, Kit and TiledLayout are the members EntityListView reads from its view argument, so
  // this struct can be passed there.
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::list_seed_programs::ListSection> ListSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::list_seed_programs::TitleSection> TitleSection;

  goc::HTML H(const maes::ListSeedProgramsMaeOut& out) const;

  TAVORO_FIELDS(AppUrler, Kit, ListSection, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ListSeedProgramsView);
