#pragma once

#include <tuple>

namespace mdl {

// How a plant is laid out in its bed; it has no fields yet and is stored as "{}".
struct PlantingSchema {
  static constexpr auto fields() { return std::tuple<>{}; }
  friend bool operator==(const PlantingSchema&, const PlantingSchema&) = default;
};

}  // namespace mdl
