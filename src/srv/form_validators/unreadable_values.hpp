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

}  // namespace form_validators
