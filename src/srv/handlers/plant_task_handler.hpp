#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/plant_task.hpp"

namespace handlers {

using PlantTaskHandler = handler::EntityHandler<mdl::PlantTask>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::PlantTask>;
