#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/container/app_route_services_event.hpp"
#include "src/app/container/app_route_services_garden.hpp"
#include "src/app/container/app_route_services_garden_task.hpp"
#include "src/app/container/app_route_services_plant.hpp"
#include "src/app/container/app_route_services_plant_task.hpp"
#include "src/app/container/app_route_services_plantation.hpp"
#include "src/app/container/app_route_services_seed_program.hpp"
#include "src/app/container/app_route_services_tools.hpp"
#include "src/app/container/app_route_services_user.hpp"

namespace container {

// The per-kind app_routes of the container.
struct AppRouteServices : AppRouteServicesEvent, AppRouteServicesGarden, AppRouteServicesGardenTask, AppRouteServicesPlant, AppRouteServicesPlantTask, AppRouteServicesPlantation, AppRouteServicesSeedProgram, AppRouteServicesTools, AppRouteServicesUser {};

}  // namespace container
