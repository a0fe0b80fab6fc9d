#pragma once

#include <string>

#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/srv/mae_kit/form_steps.hpp"

// The steps of the tool pages. Their forms are empty records, except the renew-orders wizard,
// whose fields and checks are real; nothing a tool is asked for is stored, sent or computed.
namespace mae_kit {

// The steps of pages that are drawn by their sections alone.
template <class In, class Out>
maestro::StepAnswer Nothing(const ctx::Context&, In&, Out&) {
  return {true, nullptr};
}

// A form without fields: only the (empty) bag, which the form sections expect to be set.
template <class In, class Out>
maestro::StepAnswer ConfigureEmptyForm(const ctx::Context&, In&, Out& out,
                                       const maestro::Maestro& m) {
  out.Response.FormScope.FormBag = m.EmptyFormBag();
  return {true, nullptr};
}

// The wizard as the request carries it, with its field tree. The copy shares the step records
// with the input, so a page shown again draws what was posted.
template <class In, class Out, class FormPresenter>
maestro::StepAnswer ConfigureToolForm(const ctx::Context&, In& in, Out& out,
                                      const FormPresenter& presenter, const maestro::Maestro& m) {
  FillFormScope(out.Response.FormScope, in.Request.Form, presenter, m);
  return {true, nullptr};
}

template <class In, class Out, class FormValidator>
maestro::StepAnswer ValidateToolForm(const ctx::Context& c, In& in, Out& out,
                                     const FormValidator& validator, const maestro::Maestro& m) {
  return ValidateInto(c, in.Context, in.Request.Form, out.Response.FormScope.FormBag, out.Extra,
                      validator, m);
}

// The tool's success message ("Analyse performed"); the tool itself has nothing to do.
template <class In, class Out>
maestro::StepAnswer Perform(const ctx::Context&, In&, Out& out, const maestro::Maestro& m,
                            const std::string& title) {
  m.AddSuccessMessage(out.Extra, title);
  return {true, nullptr};
}

}  // namespace mae_kit
