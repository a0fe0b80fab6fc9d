#pragma once

#include <memory>

#include "src/lib/engine/handler_func.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/uuider/uuider.hpp"

namespace middlewares {

// Gives every request a fresh id under the request key ctx::kUidKey; an id sent by the client is
// never used, so logs and development records of two requests cannot be mixed up on purpose.
struct UidMiddleware {
  std::shared_ptr<uuider::Uuider> Uuider;

  engine::HandlerFunc Act() const;

  TAVORO_FIELDS(Uuider)
};

}  // namespace middlewares
