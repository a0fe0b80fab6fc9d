#pragma once

#include "src/lib/reflect/fields.hpp"

namespace forms {

// The form of the perform images routine tool page: it has no fields yet, and stands in the
// operation's records so that every form page has the same shape.
struct PerformImagesRoutineForm {
  TAVORO_FIELDS()
};

}  // namespace forms
