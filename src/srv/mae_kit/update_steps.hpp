#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/srv/form_validators/unreadable_values.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/recorded_write.hpp"
#include "src/srv/mae_kit/form_steps.hpp"
#include "src/srv/mae_kit/recorded_event.hpp"

// The steps of the update operations of their own: the check of the form, which puts back the
// stored values of the fields it could not read, and the save, which writes the changed fields
// and their event in one transaction.
namespace mae_kit {

// The update form checked as every form is. A field whose posted value could not be read comes
// back holding the value stored for it, so that the edit page shown again, submitted as it
// stands, leaves that value as it is; an id that names nothing leaves the fresh form's value
// (the next Submit finds no entity either). A failed read ends the action with its error
// rather than show a value that was never stored.
template <class In, class Out, class FormValidator, class Fetcher, class Molder>
maestro::StepAnswer ValidateUpdate(const ctx::Context& c, In& in, Out& out,
                                   const FormValidator& validator, const Fetcher& fetcher,
                                   const Molder& molder, const maestro::Maestro& m) {
  auto answer =
      ValidateInto(c, in.Context, in.Request.Form, out.Response.FormBag, out.Extra, validator, m);
  if (answer.first || in.Context.UnreadableValues.empty()) return answer;
  using Form = std::remove_cvref_t<decltype(in.Request.Form)>;
  Form stored{};
  auto [entity, found, readErr] = fetcher.FindOneById(c, in.Request.Form.Id);
  if (readErr) return {false, std::move(readErr)};
  if (found) molder.ToForm(stored, *entity);
  form_validators::RestoreUnreadable(in.Request.Form, stored, in.Context);
  return answer;
}

// The entity named by the form's id with the form's changed fields, written with its event;
// every column is written again when nothing changed. The read comes before the transaction.
template <class In, class Out, class Fetcher, class Molder, class EntityHandler>
maestro::StepAnswer SaveUpdated(const ctx::Context& c, In& in, Out& out,
                                std::shared_ptr<typename EntityHandler::Entity>& slot,
                                const Fetcher& fetcher, const Molder& molder,
                                const EntityHandler& entities, const handlers::EventHandler& events,
                                const maestro::Maestro& m,
                                const uploader::FilesUploader* uploader = nullptr) {
  using E = typename EntityHandler::Entity;
  auto [entity, found, readErr] = fetcher.FindOneById(c, in.Request.Form.Id);
  if (readErr) return {false, std::move(readErr)};
  if (!found) return {false, erro::N("No entity found")};
  std::vector<std::string> changed = molder.ToEntity(in.Request.Form, *entity);
  if (ManageUpload(c, in, *entity, uploader) &&
      std::find(changed.begin(), changed.end(), "Picture") == changed.end()) {
    changed.push_back("Picture");
  }
  auto [saved, err] = handlers::UpdateFieldsWithEvent(
      entities, events, c, entity, std::move(changed), EventOf<E>(c, m, "update"));
  slot = std::move(saved);
  if (err) return {false, std::move(err)};
  m.AddSuccessMessage(out.Extra, TitleWords<E>() + " updated");
  return {true, nullptr};
}

}  // namespace mae_kit
