/*
 * Gathers a form's invalidations, each tying a message to one field.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/dat/invalidation.hpp"

namespace dat {

struct FormBag {
  std::vector<std::shared_ptr<Invalidation>> Invalidations;
};

}  // namespace dat
