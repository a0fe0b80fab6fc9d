#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/plant.hpp"

namespace handlers {

using PlantHandler = handler::EntityHandler<mdl::Plant>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::Plant>;
