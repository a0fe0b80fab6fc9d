#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/completer/entity_completer.hpp"
#include "src/mdl/user.hpp"

namespace completers {

using UserCompleter = completer::EntityCompleter<mdl::User>;

}  // namespace completers

extern template class completer::EntityCompleter<mdl::User>;
