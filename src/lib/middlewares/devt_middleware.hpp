#pragma once

#include <memory>

#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/logger/logger.hpp"
#include "src/lib/reflect/fields.hpp"

namespace middlewares {

// In the development environment: once the route has answered, completes the request's
// development record with its parameters and parent id and sends it to the development tool.
struct DevtMiddleware {
  std::shared_ptr<dev_tool::DevTool> DevTool;
  std::shared_ptr<logger::Logger> Logger;

  engine::HandlerFunc Act() const;
  // Path parameters, then the query, then the posted form, each key with its first value (a
  // later source wins); secret values redacted. Also the parent id from "devt_parent_uid".
  static void fillParams(const engine::Context& c, dev_tool::Record& record);

  TAVORO_FIELDS(DevTool, Logger)
};

}  // namespace middlewares
