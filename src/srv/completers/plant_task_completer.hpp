#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/plant_task.hpp"

namespace completers {

using PlantTaskCompleter = completer::EntityCompleter<mdl::PlantTask>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::PlantTask>;
