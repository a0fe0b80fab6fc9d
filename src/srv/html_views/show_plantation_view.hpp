/*
 * Declares the show plantation page as a bundle of shared dependencies: the URL builder, the kit,
 * the tiled layout and three sections (title, show, garden tasks). H renders a
 * ShowPlantationMaeOut into goc::HTML with them. Each member is a public std::shared_ptr with no
 * initializer, so it stays null until set from outside.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/show_plantation_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plantation.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/show_plantation/garden_tasks_list_section.hpp"
#include "src/srv/sections/show_plantation/show_section.hpp"
#include "src/srv/sections/show_plantation/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The show plantation page.
struct ShowPlantationView {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<sections::show_plantation::GardenTasksListSection> GardenTasksListSection;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::show_plantation::ShowSection> ShowSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::show_plantation::TitleSection> TitleSection;

  goc::HTML H(const maes::ShowPlantationMaeOut& out) const;

  // Names the same six members declared above; keep the two in step.
  TAVORO_FIELDS(AppUrler, GardenTasksListSection, Kit, ShowSection, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ShowPlantationView);
