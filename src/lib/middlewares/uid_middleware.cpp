#include "src/lib/middlewares/uid_middleware.hpp"

#include "src/lib/engine/context.hpp"

namespace middlewares {

engine::HandlerFunc UidMiddleware::Act() const {
  return [uuider = Uuider](engine::Context& c) {
    c.Set(std::string(kRequestKey), uuider->GenerateUuid());
    c.Next();
  };
}

}  // namespace middlewares
