#pragma once

#include <memory>
#include <type_traits>

#include "src/lib/ctx/context.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/out_extra/out_extra.hpp"
#include "src/srv/form_validators/unreadable_values.hpp"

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

// What a form page needs when it is shown again: the posted form, an empty bag and the form's
// fields. The scope is whatever holds Form, FormBag and FormFields: the response of an entity
// form, the form scope of a tool page.
template <class Scope, class Form, class FormPresenter>
void FillFormScope(Scope& scope, const Form& form, const FormPresenter& presenter,
                   const maestro::Maestro& m) {
  scope.Form = form;
  scope.FormBag = m.EmptyFormBag();
  scope.FormFields = presenter.Setup(scope.Form);
}

// The same for an entity form.
template <class In, class Out, class FormPresenter>
maestro::StepAnswer ConfigureForm(const ctx::Context&, In& in, Out& out,
                                  const FormPresenter& presenter, const maestro::Maestro& m) {
  FillFormScope(out.Response, in.Request.Form, presenter, m);
  return {true, nullptr};
}

// The validator's bag goes into the slot whatever it says; a refused form ends the action with
// the validator's error and one failure message. The posted values that the binder could not
// read (noted in ic) are the first errors of the bag.
template <class Form, class FormValidator>
maestro::StepAnswer ValidateInto(const ctx::Context& c, const in_context::InContext& ic,
                                 const Form& form, std::shared_ptr<form::FormBag>& slot,
                                 out_extra::OutExtra& extra, const FormValidator& validator,
                                 const maestro::Maestro& m) {
  auto [bag, err] = validator.Validate(c, form, form_validators::UnreadableInvalidations<Form>(ic));
  slot = std::move(bag);
  if (!err) return {true, nullptr};
  m.AddFailureMessage(extra, "Cannot submit form");
  return {false, std::move(err)};
}

// The same for a creation form, whose bag is the response's. A field whose posted value could
// not be read comes back as the creation page shows it (a fresh form's value), in the posted
// form and in the response's copy of it alike.
template <class In, class Out, class FormValidator>
maestro::StepAnswer ValidateForm(const ctx::Context& c, In& in, Out& out,
                                 const FormValidator& validator, const maestro::Maestro& m) {
  auto answer =
      ValidateInto(c, in.Context, in.Request.Form, out.Response.FormBag, out.Extra, validator, m);
  if (!answer.first) {
    using Form = std::remove_cvref_t<decltype(in.Request.Form)>;
    const Form fresh{};
    form_validators::RestoreUnreadable(in.Request.Form, fresh, in.Context);
    if constexpr (requires { out.Response.Form; }) {
      form_validators::RestoreUnreadable(out.Response.Form, fresh, in.Context);
    }
  }
  return answer;
}

}  // namespace mae_kit
