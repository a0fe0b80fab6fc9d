#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/garden.hpp"

namespace handlers {

using GardenHandler = handler::EntityHandler<mdl::Garden>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::Garden>;
