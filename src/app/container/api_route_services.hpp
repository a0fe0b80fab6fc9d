#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/container/api_route_services_garden.hpp"
#include "src/app/container/api_route_services_garden_task.hpp"
#include "src/app/container/api_route_services_plant.hpp"
#include "src/app/container/api_route_services_plant_task.hpp"
#include "src/app/container/api_route_services_plantation.hpp"
#include "src/app/container/api_route_services_seed_program.hpp"
#include "src/app/container/api_route_services_user.hpp"

namespace container {

// The per-kind api_routes of the container.
struct ApiRouteServices : ApiRouteServicesGarden, ApiRouteServicesGardenTask, ApiRouteServicesPlant, ApiRouteServicesPlantTask, ApiRouteServicesPlantation, ApiRouteServicesSeedProgram, ApiRouteServicesUser {};

}  // namespace container
