#pragma once

#include <memory>
#include <vector>

#include "src/dat/forms/crop_step1_perform_renew_orders_form.hpp"
#include "src/dat/forms/form_key.hpp"

namespace forms {

// The first step of the renew-orders wizard: the crops to order, one line each.
struct Step1PerformRenewOrdersForm {
  bool Grouped = false;
  // Posted under "crops" with one bracketed index per line; no JSON key of its own.
  std::vector<std::shared_ptr<CropStep1PerformRenewOrdersForm>> Crops;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{Key("grouped", "Grouped", &Self::Grouped),
                      reflect::Field{"Crops", &Self::Crops}};
  }
};

}  // namespace forms
