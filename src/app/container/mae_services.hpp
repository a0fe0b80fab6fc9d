#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/container/mae_services_event.hpp"
#include "src/app/container/mae_services_garden.hpp"
#include "src/app/container/mae_services_garden_task.hpp"
#include "src/app/container/mae_services_plant.hpp"
#include "src/app/container/mae_services_plant_task.hpp"
#include "src/app/container/mae_services_plantation.hpp"
#include "src/app/container/mae_services_seed_program.hpp"
#include "src/app/container/mae_services_tools.hpp"
#include "src/app/container/mae_services_user.hpp"

namespace container {

// The per-kind mae of the container.
struct MaeServices : MaeServicesEvent, MaeServicesGarden, MaeServicesGardenTask, MaeServicesPlant, MaeServicesPlantTask, MaeServicesPlantation, MaeServicesSeedProgram, MaeServicesTools, MaeServicesUser {};

}  // namespace container
