#pragma once

#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace mdl {

// How a plant is laid out in its bed; it has no fields yet and is stored as "{}".
struct PlantingSchema {
  TAVORO_FIELDS()
  friend bool operator==(const PlantingSchema&, const PlantingSchema&) = default;
};

}  // namespace mdl
