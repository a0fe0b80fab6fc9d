#pragma once

#include <memory>
#include <vector>

#include "src/lib/form/invalidation.hpp"
#include "src/lib/jsoner/fields.hpp"

namespace form {

// The form errors that travel from the validators to the form pages, in the order found.
struct FormBag {
  std::vector<std::shared_ptr<Invalidation>> Invalidations;

  JSONER_FIELDS(FormBag, Invalidations)
};

}  // namespace form
