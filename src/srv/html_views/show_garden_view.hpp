/*
 * Declares the garden detail view: shared pointers to the URL builder, four sections (title, show,
 * plantations list, garden tasks list), the component kit and the tiled layout. H turns a
 * ShowGardenMaeOut into the page's HTML.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/show_garden_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/show_garden/garden_tasks_list_section.hpp"
#include "src/srv/sections/show_garden/plantations_list_section.hpp"
#include "src/srv/sections/show_garden/show_section.hpp"
#include "src/srv/sections/show_garden/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The show garden page.
struct ShowGardenView {
  // AppUrler, Kit and TiledLayout are the members EntityShowView reads from a view; there AppUrler
  // builds the links of both the list item and the entity item of the trail.
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<sections::show_garden::GardenTasksListSection> GardenTasksListSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::show_garden::PlantationsListSection> PlantationsListSection;
  std::shared_ptr<sections::show_garden::ShowSection> ShowSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::show_garden::TitleSection> TitleSection;

  goc::HTML H(const maes::ShowGardenMaeOut& out) const;

  // Names each of the seven members above.
  TAVORO_FIELDS(AppUrler, GardenTasksListSection, Kit, PlantationsListSection, ShowSection,
                TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ShowGardenView);
