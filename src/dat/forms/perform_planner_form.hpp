#pragma once

#include "src/lib/reflect/fields.hpp"

namespace forms {

// The form of the see planner tool page: it has no fields yet, and stands in the
// operation's records so that every form page has the same shape.
struct PerformPlannerForm {
  TAVORO_FIELDS()
};

}  // namespace forms
