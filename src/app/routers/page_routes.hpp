#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace routers {

// Every page route of "/app", each under its type name, in alphabetical order: the
// order in which AppRouter mounts them.
struct PageRoutes {
  TAVORO_FIELDS()
};

}  // namespace routers
