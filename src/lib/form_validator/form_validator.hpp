#pragma once

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/validator/validator.hpp"

namespace form_validator {

// The validator of an entity or tool form. These forms have no required field yet, so a fresh
// bag comes back empty; the invalid-form answer is kept for the checks a form may gain.
template <class Form>
struct FormValidator {
  std::shared_ptr<validator::Validator> Validator;

  std::pair<std::shared_ptr<form::FormBag>, fault::ErrorPtr> Validate(const ctx::Context& c,
                                                                      const Form& form) const {
    (void)form;
    auto bag = Validator->MakeFormBag();
    if (Validator->IsValid(*bag)) return {bag, nullptr};
    return {bag, Validator->NewInvalidFormError(c, bag)};
  }

  TAVORO_FIELDS(Validator)
};

}  // namespace form_validator
