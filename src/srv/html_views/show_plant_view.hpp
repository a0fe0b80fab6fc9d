/*
 * Declares the show plant page as a bundle of shared dependencies: the URL builder, the kit, the
 * tiled layout and five sections (title, show, plant tasks, plantations, seed programs). H renders
 * a ShowPlantMaeOut into goc::HTML with them. Each member is a public std::shared_ptr with no
 * initializer, so it stays null until something outside sets it.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/dat/maes/show_plant_mae_out.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plant.hpp"
#include "src/srv/layouts/tiled_layout.hpp"
#include "src/srv/sections/show_plant/plant_tasks_list_section.hpp"
#include "src/srv/sections/show_plant/plantations_list_section.hpp"
#include "src/srv/sections/show_plant/seed_programs_list_section.hpp"
#include "src/srv/sections/show_plant/show_section.hpp"
#include "src/srv/sections/show_plant/title_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace html_views {

// The show plant page.
struct ShowPlantView {
  std::shared_ptr<urlers::AppUrler> AppUrler;
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<sections::show_plant::PlantTasksListSection> PlantTasksListSection;
  std::shared_ptr<sections::show_plant::PlantationsListSection> PlantationsListSection;
  std::shared_ptr<sections::show_plant::SeedProgramsListSection> SeedProgramsListSection;
  std::shared_ptr<sections::show_plant::ShowSection> ShowSection;
  std::shared_ptr<layouts::TiledLayout> TiledLayout;
  std::shared_ptr<sections::show_plant::TitleSection> TitleSection;

  goc::HTML H(const maes::ShowPlantMaeOut& out) const;

  // Names the same eight members declared above; keep this list in step when a dependency is added
  // or removed.
  TAVORO_FIELDS(AppUrler, Kit, PlantTasksListSection, PlantationsListSection,
                SeedProgramsListSection, ShowSection, TiledLayout, TitleSection)
};

}  // namespace html_views

TAVORO_SERVICE_NAME(html_views, ShowPlantView);
