#pragma once

#include <memory>

#include "src/lib/ctx/context.hpp"
#include "src/lib/dbapi/db.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"

namespace mae_kit {

// Deletes the entity named by the request's id; its related rows are left alone and no event
// is recorded. An id that names nothing raises.
template <class In, class Out, class Fetcher, class EntityHandler>
maestro::StepAnswer DeleteEntity(const ctx::Context& c, In& in, Out& out, const Fetcher& fetcher,
                                 const EntityHandler& entities, const maestro::Maestro& m) {
  auto mod = fetcher.Mod();
  auto [entity, found, readErr] = fetcher.FindOneById(c, in.Request.Id, &mod);
  if (readErr) return {false, std::move(readErr)};
  // A bare text, not an error value: like a misuse, it answers a bare 500 everywhere.
  if (!found) erro::P("No entity");
  auto err =
      entities.Handler->InTx(c, [&](dbapi::Tx& tx) { return entities.Delete(c, tx, entity); });
  if (err) return {false, std::move(err)};
  m.AddSuccessMessage(out.Extra, "Deleted");
  return {true, nullptr};
}

}  // namespace mae_kit
