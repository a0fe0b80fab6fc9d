#pragma once

#include <memory>
#include <string>

#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/recorded_write.hpp"
#include "src/srv/mae_kit/recorded_event.hpp"

// The saving step of the create operations: the entity and its event are written in one
// transaction, so an entity is never kept without its event.
namespace mae_kit {

// The posted form as a new entity, written with its event; the entity (empty when the write
// failed) goes into the response's slot.
template <class In, class Out, class Molder, class EntityHandler>
maestro::StepAnswer SaveCreated(const ctx::Context& c, In& in, Out& out,
                                std::shared_ptr<typename EntityHandler::Entity>& slot,
                                const Molder& molder, const EntityHandler& entities,
                                const handlers::EventHandler& events, const maestro::Maestro& m,
                                const uploader::FilesUploader* uploader = nullptr) {
  using E = typename EntityHandler::Entity;
  auto entity = std::make_shared<E>();
  molder.ToEntity(in.Request.Form, *entity);
  ManageUpload(c, in, *entity, uploader);
  auto [saved, err] = handlers::CreateWithEvent(entities, events, c, entity, EventOf<E>(c, m, "create"));
  slot = std::move(saved);
  if (err) return {false, std::move(err)};
  m.AddSuccessMessage(out.Extra, "New " + std::string(E::kWords.Human) + " created");
  return {true, nullptr};
}

}  // namespace mae_kit
