#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/plantation.hpp"

namespace completers {

using PlantationCompleter = completer::EntityCompleter<mdl::Plantation>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::Plantation>;
