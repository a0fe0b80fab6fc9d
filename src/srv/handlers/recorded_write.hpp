#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/lib/handler/handler.hpp"
#include "src/mdl/event.hpp"
#include "src/srv/handlers/event_handler.hpp"

namespace handlers {

// An entity write and the event that records it, in one transaction: when either fails, neither
// is kept, the record keeps the id it had, and the failure is returned. The event is about the
// written entity: its ResourceId is the entity's id.
template <class EntityHandler>
std::pair<std::shared_ptr<typename EntityHandler::Entity>, fault::ErrorPtr> CreateWithEvent(
    const EntityHandler& entities, const EventHandler& events, const ctx::Context& c,
    std::shared_ptr<typename EntityHandler::Entity> e, const std::shared_ptr<mdl::Event>& event) {
  const std::string idBefore = e->Id;
  auto err = entities.Handler->InTx(c, [&](dbapi::Tx& tx) -> fault::ErrorPtr {
    if (auto [created, createErr] = entities.Create(c, tx, e); createErr) return createErr;
    event->ResourceId = e->Id;
    return events.Create(c, tx, event).second;
  });
  if (err) {
    e->Id = idBefore;
    return {nullptr, err};
  }
  return {std::move(e), nullptr};
}

template <class EntityHandler>
std::pair<std::shared_ptr<typename EntityHandler::Entity>, fault::ErrorPtr> UpdateFieldsWithEvent(
    const EntityHandler& entities, const EventHandler& events, const ctx::Context& c,
    std::shared_ptr<typename EntityHandler::Entity> e, std::vector<std::string> fields,
    const std::shared_ptr<mdl::Event>& event) {
  auto err = entities.Handler->InTx(c, [&](dbapi::Tx& tx) -> fault::ErrorPtr {
    if (auto [updated, updateErr] = entities.UpdateFields(c, tx, e, std::move(fields)); updateErr) {
      return updateErr;
    }
    event->ResourceId = e->Id;
    return events.Create(c, tx, event).second;
  });
  if (err) return {nullptr, err};
  return {std::move(e), nullptr};
}

}  // namespace handlers
