#pragma once

#include <memory>
#include <string>

#include "src/dat/forms/form_key.hpp"
#include "src/dat/forms/step1_perform_renew_orders_form.hpp"
#include "src/dat/forms/step2_perform_renew_orders_form.hpp"
#include "src/dat/forms/step3_perform_renew_orders_form.hpp"

namespace forms {

// The renew-orders wizard: the current step and the three step records. A new record has no
// step records; the wizard's binders make all three before they read the request, so readers
// of a bound form find them present.
struct PerformRenewOrdersForm {
  bool Confirm = false;
  std::string Step;
  // Posted under "step1" ... "step3"; written to JSON under their field names.
  std::shared_ptr<Step1PerformRenewOrdersForm> Step1;
  std::shared_ptr<Step2PerformRenewOrdersForm> Step2;
  std::shared_ptr<Step3PerformRenewOrdersForm> Step3;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{Key("confirm", "Confirm", &Self::Confirm), Key("step", "Step", &Self::Step),
                      reflect::Field{"Step1", &Self::Step1}, reflect::Field{"Step2", &Self::Step2},
                      reflect::Field{"Step3", &Self::Step3}};
  }
};

// A step record, or an empty one for a form that no binder filled (absent step records).
template <class Step>
const Step& StepOrEmpty(const std::shared_ptr<Step>& step) {
  static const Step none;
  return step ? *step : none;
}

}  // namespace forms
