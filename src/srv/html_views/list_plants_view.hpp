/*
 * Declares the plant list view as shared pointers to the URL builder, its list and title sections,
 * the component kit and the tiled layout. Its one method H builds the page from a
 * ListPlantsMaeOut.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/list_plants_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plant.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/list_plants/list_section.hpp"
#include "src/srv/sections/list_plants/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The list plants page.
struct ListPlantsView {
  // AppUrler, Kit and TiledLayout are the members EntityListView reads from a view, so this struct
  // can be passed to it.
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::list_plants::ListSection> ListSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::list_plants::TitleSection> TitleSection;

  goc::HTML H(const maes::ListPlantsMaeOut& out) const;

  TAVORO_FIELDS(AppUrler, Kit, ListSection, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ListPlantsView);
