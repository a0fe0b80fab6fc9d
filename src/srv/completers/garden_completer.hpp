#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/garden.hpp"

namespace completers {

using GardenCompleter = completer::EntityCompleter<mdl::Garden>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::Garden>;
