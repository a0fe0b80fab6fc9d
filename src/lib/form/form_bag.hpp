#pragma once

#include <memory>
#include <vector>

#include "src/lib/form/invalidation.hpp"
#include "src/lib/reflect/fields.hpp"

namespace form {

// The form errors that travel from the validators to the form pages, in the order found.
struct FormBag {
  std::vector<std::shared_ptr<Invalidation>> Invalidations;

  TAVORO_FIELDS(Invalidations)
};

}  // namespace form
