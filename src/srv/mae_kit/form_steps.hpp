#pragma once

#include <memory>

#include "src/lib/ctx/context.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/out_extra/out_extra.hpp"

// The steps that every form operation shares, whatever its kind.
namespace mae_kit {

// Who may act is decided by the token login in front of the routes; nothing is left to check.
template <class In, class Out>
maestro::StepAnswer Authorize(const ctx::Context&, In&, Out&) {
  return {true, nullptr};
}

// The new, edit and list views build their breadcrumb themselves; the step leaves it alone.
template <class In, class Out>
maestro::StepAnswer SetupBreadcrumb(const ctx::Context&, In&, Out&) {
  return {true, nullptr};
}

// What the form page needs when it is shown again: the posted form, an empty bag and the
// form's fields.
template <class In, class Out, class FormPresenter>
maestro::StepAnswer ConfigureForm(const ctx::Context&, In& in, Out& out,
                                  const FormPresenter& presenter, const maestro::Maestro& m) {
  out.Response.Form = in.Request.Form;
  out.Response.FormBag = m.EmptyFormBag();
  out.Response.FormFields = presenter.Setup(in.Request.Form);
  return {true, nullptr};
}

// The validator's bag goes into the response whatever it says; a refused form ends the action
// with the validator's error and one failure message.
template <class In, class Out, class FormValidator>
maestro::StepAnswer ValidateForm(const ctx::Context& c, In& in, Out& out,
                                 const FormValidator& validator, const maestro::Maestro& m) {
  auto [bag, err] = validator.Validate(c, in.Request.Form);
  out.Response.FormBag = std::move(bag);
  if (!err) return {true, nullptr};
  m.AddFailureMessage(out.Extra, "Cannot submit form");
  return {false, std::move(err)};
}

}  // namespace mae_kit
