#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/handler/log_handler.hpp"
#include "src/mdl/event.hpp"

namespace handlers {

using EventHandler = handler::LogHandler<mdl::Event>;

}  // namespace handlers

extern template class handler::LogHandler<mdl::Event>;
