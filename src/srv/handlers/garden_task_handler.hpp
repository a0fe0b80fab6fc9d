#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/garden_task.hpp"

namespace handlers {

using GardenTaskHandler = handler::EntityHandler<mdl::GardenTask>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::GardenTask>;
