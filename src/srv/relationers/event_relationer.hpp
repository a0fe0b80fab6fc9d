#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/relationer/entity_relationer.hpp"
#include "src/mdl/event.hpp"

namespace relationers {

using EventRelationer = relationer::EntityRelationer<mdl::Event>;

}  // namespace relationers

extern template class relationer::EntityRelationer<mdl::Event>;
