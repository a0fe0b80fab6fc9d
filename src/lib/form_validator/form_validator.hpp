#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/form/invalidation.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/validator/validator.hpp"

namespace form_validator {

// The form errors found before a validator's checks run: the posted values that the binder
// could not read. A validator's bag starts with them, and a form with any is refused.
using Found = std::vector<std::shared_ptr<form::Invalidation>>;

// The validator of an entity or tool form. These forms have no required field yet, so the bag
// holds only what was found before; the invalid-form answer refuses the form when it holds any.
template <class Form>
struct FormValidator {
  std::shared_ptr<validator::Validator> Validator;

  std::pair<std::shared_ptr<form::FormBag>, fault::ErrorPtr> Validate(const ctx::Context& c,
                                                                      const Form& form,
                                                                      Found found) const {
    (void)form;
    auto bag = Validator->MakeFormBag();
    bag->Invalidations = std::move(found);
    if (Validator->IsValid(*bag)) return {bag, nullptr};
    return {bag, Validator->NewInvalidFormError(c, bag)};
  }

  TAVORO_FIELDS(Validator)
};

}  // namespace form_validator
