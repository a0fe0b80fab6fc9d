#pragma once

#include <memory>

#include "src/lib/hydrator/hydrator_mod.hpp"

namespace hydrator {

// The steps every hydrator shares.
struct Hydrator {
  // The mod handed in, which the caller then sees extended, or a new empty one.
  std::shared_ptr<HydratorMod> ModDefaulting(std::shared_ptr<HydratorMod> mod) const {
    return mod ? std::move(mod) : std::make_shared<HydratorMod>();
  }
};

}  // namespace hydrator
