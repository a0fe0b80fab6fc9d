#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/container/html_view_services_event.hpp"
#include "src/app/container/html_view_services_garden.hpp"
#include "src/app/container/html_view_services_garden_task.hpp"
#include "src/app/container/html_view_services_plant.hpp"
#include "src/app/container/html_view_services_plant_task.hpp"
#include "src/app/container/html_view_services_plantation.hpp"
#include "src/app/container/html_view_services_seed_program.hpp"
#include "src/app/container/html_view_services_tools.hpp"
#include "src/app/container/html_view_services_user.hpp"

namespace container {

// The per-kind html_views of the container.
struct HtmlViewServices : HtmlViewServicesEvent, HtmlViewServicesGarden, HtmlViewServicesGardenTask, HtmlViewServicesPlant, HtmlViewServicesPlantTask, HtmlViewServicesPlantation, HtmlViewServicesSeedProgram, HtmlViewServicesTools, HtmlViewServicesUser {};

}  // namespace container
