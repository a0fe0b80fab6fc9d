#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/entity_handler.hpp"
#include "src/mdl/user.hpp"

namespace handlers {

using UserHandler = handler::EntityHandler<mdl::User>;

}  // namespace handlers

extern template class handler::EntityHandler<mdl::User>;
