#pragma once

#include <memory>

#include "src/lib/ctx/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"

namespace mae_kit {

// The edit page's form: the stored entity named by the form's id, whatever else the URL
// carried, with an empty bag and the update form's fields. An id that names nothing is
// "No entity", also when the read failed.
template <class In, class Out, class Fetcher, class Molder, class FormPresenter>
maestro::StepAnswer ConfigureEditForm(const ctx::Context& c, In& in, Out& out,
                                      const Fetcher& fetcher, const Molder& molder,
                                      const FormPresenter& presenter, const maestro::Maestro& m) {
  auto mod = fetcher.Mod();
  auto [entity, found, err] = fetcher.FindOneById(c, in.Request.Form.Id, &mod);
  if (!found) return {false, erro::N("No entity")};
  if (err) return {false, std::move(err)};
  out.Response.Form = {};
  molder.ToForm(out.Response.Form, *entity);
  out.Response.Doc = std::move(entity);
  out.Response.FormBag = m.EmptyFormBag();
  out.Response.FormFields = presenter.Setup(out.Response.Form);
  return {true, nullptr};
}

}  // namespace mae_kit
