#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"

namespace binders {

// The page reads no request field.
struct SeeEventsAppBinder {
  TAVORO_FIELDS()
};

}  // namespace binders
