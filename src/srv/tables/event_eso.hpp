#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/table/eso.hpp"
#include "src/mdl/event.hpp"

namespace tables {

using EventEso = table::Eso<mdl::Event>;

}  // namespace tables

extern template class table::Eso<mdl::Event>;
