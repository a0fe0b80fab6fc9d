#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/plant.hpp"

namespace completers {

using PlantCompleter = completer::EntityCompleter<mdl::Plant>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::Plant>;
