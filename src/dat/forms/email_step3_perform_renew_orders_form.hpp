#pragma once

#include <string>

#include "src/dat/forms/form_key.hpp"

namespace forms {

// One e-mail line of the third step of the renew-orders wizard.
struct EmailStep3PerformRenewOrdersForm {
  std::string Email;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{Key("email", "Email", &Self::Email)};
  }
};

}  // namespace forms
