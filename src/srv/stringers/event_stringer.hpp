#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/stringer/entity_stringer.hpp"
#include "src/mdl/event.hpp"

namespace stringers {

using EventStringer = stringer::EntityStringer<mdl::Event>;

}  // namespace stringers

extern template class stringer::EntityStringer<mdl::Event>;
