#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"

namespace binders {

// The page reads no request field.
struct PerformImagesRoutineAppBinder {
  TAVORO_FIELDS()
};

}  // namespace binders

TAVORO_SERVICE_NAME(binders, PerformImagesRoutineAppBinder);
