/*
 * Stores a fresh identifier from the injected generator in the context under kRequestKey for every
 * request, then passes control on down the chain.
 */
#include "src/lib/middlewares/UidMiddleware.hpp"

#include "src/lib/engine/Context.hpp"

namespace middlewares {

engine::HandlerFunc UidMiddleware::Act() const {
  // The generator's shared pointer is copied into the handler, so the handler keeps it alive after
  // the middleware object is gone.
  return [uuider = Uuider](engine::Context& c) {
    c.Set(std::string(kRequestKey), uuider->GenerateUuid());
    c.Next();
  };
}

}  // namespace middlewares
