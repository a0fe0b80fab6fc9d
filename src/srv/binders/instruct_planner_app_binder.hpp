#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace binders {

// The page reads no request field.
struct InstructPlannerAppBinder {
  TAVORO_FIELDS()
};

}  // namespace binders
