#pragma once

#include <cstddef>

namespace kit_testing {

// Whether a component's H would accept an absent options record (a null pointer).
template <class Cmp>
concept TakesAbsentMod = requires(const Cmp& cmp) {
  cmp.H(nullptr);
};

}  // namespace kit_testing
