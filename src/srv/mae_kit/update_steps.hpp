#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/error/error.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/recorded_write.hpp"
#include "src/srv/mae_kit/recorded_event.hpp"

// The saving step of the update operations: the changed fields and their event are written in
// one transaction.
namespace mae_kit {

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
  auto [saved, err] = handlers::UpdateFieldsWithEvent(entities, events, c, entity,
                                                      std::move(changed), EventOf<E>(c, m, "update"));
  slot = std::move(saved);
  if (err) return {false, std::move(err)};
  m.AddSuccessMessage(out.Extra, TitleWords<E>() + " updated");
  return {true, nullptr};
}

}  // namespace mae_kit
