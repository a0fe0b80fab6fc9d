/*
 * Runs the renew-orders wizard's required-text checks into a fresh form bag that already holds the
 * errors found earlier. It returns the bag, with an invalid-form error only when the bag is not
 * valid. Each repeated group is checked through its first item alone.
 */
#include "src/srv/form_validators/perform_renew_orders_form_validator.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace form_validators {

namespace {

using forms::PerformRenewOrdersForm;

// The text of the first item of a repeated group, or the empty text when the group has none.
template <class Item, class Text>
std::string_view firstText(const std::vector<std::shared_ptr<Item>>& items, Text Item::*text) {
  // A null first item counts as empty, just like an empty list, so both fail the required check.
  if (items.empty() || !items.front()) return {};
  return (*items.front()).*text;
}

}  // namespace

std::pair<std::shared_ptr<form::FormBag>, fault::ErrorPtr>
PerformRenewOrdersFormValidator::Validate(const ctx::Context& c, const PerformRenewOrdersForm& form,
                                          form_validator::Found found) const {
  auto bag = Validator->MakeFormBag();
  // The earlier errors go in first, so the checks' errors follow them and IsValid judges both
  // together.
  bag->Invalidations = std::move(found);
  const auto& step2 = forms::StepOrEmpty(form.Step2);
  Validator->ValidateStringRequired(*bag, form.Step, "Step");
  Validator->ValidateStringRequired(*bag,
                                    firstText(forms::StepOrEmpty(form.Step1).Crops,
                                              &forms::CropStep1PerformRenewOrdersForm::PlantId),
                                    "PlantId");
  Validator->ValidateStringRequired(*bag, step2.Address, "Address");
  Validator->ValidateStringRequired(*bag, step2.Country, "Country");
  Validator->ValidateStringRequired(*bag,
                                    firstText(forms::StepOrEmpty(form.Step3).Emails,
                                              &forms::EmailStep3PerformRenewOrdersForm::Email),
                                    "Email");
  // A valid bag still goes back to the caller, paired with a null error.
  if (Validator->IsValid(*bag)) return {bag, nullptr};
  return {bag, Validator->NewInvalidFormError(c, bag)};
}

}  // namespace form_validators
