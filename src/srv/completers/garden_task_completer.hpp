#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/garden_task.hpp"

namespace completers {

using GardenTaskCompleter = completer::EntityCompleter<mdl::GardenTask>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::GardenTask>;
