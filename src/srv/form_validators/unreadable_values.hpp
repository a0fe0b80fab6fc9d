#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/dat/forms/form_key.hpp"
#include "src/lib/form/invalidation.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace form_validators {

// The posted values that the binder could not read, as errors of the form's fields, in reading
// order: each on the field posted under its key and told with the field's label ("Harvested:
// this is not a number"), so the form page shows it under that field's input. A key that no
// field of the form posts (a member of a repeated group) stands for both field and label.
template <class Form>
std::vector<std::shared_ptr<form::Invalidation>> UnreadableInvalidations(
    const in_context::InContext& ic) {
  std::vector<std::shared_ptr<form::Invalidation>> found;
  for (const auto& value : ic.UnreadableValues) {
    form::Invalidation invalidation{value.Key, value.Key + ": " + value.Problem};
    reflect::ForEachField<Form>([&](auto f) {
      if constexpr (requires { f.Label; }) {
        if (forms::PostedName(f.Name) == value.Key) {
          invalidation = {std::string(f.Name), std::string(f.Label) + ": " + value.Problem};
        }
      }
    });
    found.push_back(std::make_shared<form::Invalidation>(std::move(invalidation)));
  }
  return found;
}

// Puts back into each field whose posted value could not be read the value it held before the
// post: the stored value on an edit page, the creation page's own on a creation page. The
// reader's stand-in (0, the unset date) was never typed by anyone, and a form page showing it
// would store it on the next Submit. Fields that were read keep what was posted.
template <class Form>
void RestoreUnreadable(Form& form, const Form& before, const in_context::InContext& ic) {
  for (const auto& value : ic.UnreadableValues) {
    reflect::ForEachField<Form>([&](auto f) {
      if constexpr (requires { f.Label; }) {
        if (forms::PostedName(f.Name) == value.Key) form.*(f.Member) = before.*(f.Member);
      }
    });
  }
}

}  // namespace form_validators
