#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/lib/ctx/context.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/validator/validate_string_required_mod.hpp"

namespace validator {

// The kind of the error that makes a page show its form again with the form's errors.
inline constexpr std::string_view kInvalidFormKind = "validator.invalid_form";

// The checks that form validators run, and the error that reports a form as invalid.
struct Validator {
  std::shared_ptr<dev_tool::DevTool> DevTool;

  std::shared_ptr<form::FormBag> MakeFormBag() const;

  // Records the field as missing when its value is the empty text (blanks count as a value).
  void ValidateStringRequired(
      form::FormBag& bag, std::string_view value, const std::string& field,
      const std::shared_ptr<ValidateStringRequiredMod>& mod = nullptr) const;

  bool IsValid(const form::FormBag& bag) const;

  // "Invalid form" of kind kInvalidFormKind, with its stack taken where it is made.
  erro::ErrorPtr NewInvalidFormError(const ctx::Context& c,
                                     const std::shared_ptr<form::FormBag>& bag) const;

  TAVORO_FIELDS(DevTool)
};

}  // namespace validator
