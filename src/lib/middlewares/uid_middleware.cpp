/*
 * Each request gets a new id from the shared Uuider, stored before the rest of the chain runs.
 */
#include "src/lib/middlewares/uid_middleware.hpp"

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/engine/context.hpp"

namespace middlewares {

engine::HandlerFunc UidMiddleware::Act() const {
  return [uuider = Uuider](engine::Context& c) {
    c.Set(std::string(ctx::kUidKey), uuider->GenerateUuid());
    c.Next();
  };
}

}  // namespace middlewares
