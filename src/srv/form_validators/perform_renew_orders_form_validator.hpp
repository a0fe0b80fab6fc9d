#pragma once

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/forms/perform_renew_orders_form.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/form_validator/form_validator.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/validator/validator.hpp"

namespace form_validators {

// The checks of the renew-orders wizard: the step, the first crop's plant, the address, the
// country and the first e-mail must not be empty. A wizard without any crop (or e-mail) lacks
// that plant (or e-mail) just the same, so it is refused under the same field name. The errors
// found before the checks come first.
struct PerformRenewOrdersFormValidator {
  std::shared_ptr<validator::Validator> Validator;

  std::pair<std::shared_ptr<form::FormBag>, fault::ErrorPtr> Validate(
      const ctx::Context& c, const forms::PerformRenewOrdersForm& form,
      form_validator::Found found) const;

  TAVORO_FIELDS(Validator)
};

}  // namespace form_validators
