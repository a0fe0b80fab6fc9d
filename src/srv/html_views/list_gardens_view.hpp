/*
 * Declares the garden list view, a struct of shared pointers to the URL builder, the list and
 * title sections, the component kit and the tiled layout. H turns a ListGardensMaeOut into the
 * page's HTML.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/list_gardens_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/list_gardens/list_section.hpp"
#include "src/srv/sections/list_gardens/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The list gardens page.
struct ListGardensView {
  // AppUrler, Kit and TiledLayout are the members EntityListView reads from a view, so this struct
  // fits it.
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::list_gardens::ListSection> ListSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::list_gardens::TitleSection> TitleSection;

  goc::HTML H(const maes::ListGardensMaeOut& out) const;

  TAVORO_FIELDS(AppUrler, Kit, ListSection, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ListGardensView);
