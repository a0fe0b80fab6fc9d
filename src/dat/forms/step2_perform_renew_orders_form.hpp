#pragma once

#include <string>

#include "src/dat/forms/form_key.hpp"

namespace forms {

// The second step of the renew-orders wizard: where the order goes.
struct Step2PerformRenewOrdersForm {
  std::string Address;
  std::string Country;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{Key("address", "Address", &Self::Address),
                      Key("country", "Country", &Self::Country)};
  }
};

}  // namespace forms
