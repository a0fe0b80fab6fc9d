#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/plantation.hpp"

namespace handlers {

using PlantationHandler = handler::EntityHandler<mdl::Plantation>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::Plantation>;
