#pragma once

#include <cstdint>
#include <string>

#include "src/dat/forms/form_key.hpp"

namespace forms {

// One crop line of the first step of the renew-orders wizard.
struct CropStep1PerformRenewOrdersForm {
  std::string PlantId;
  std::int64_t Quantity = 0;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{Key("plant_id", "Plant", &Self::PlantId),
                      Key("quantity", "Quantity", &Self::Quantity)};
  }
};

}  // namespace forms
