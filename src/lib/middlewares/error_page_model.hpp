#pragma once

#include <string>
#include <vector>

#include "base/fault/error_value.hpp"
#include "base/tempo/instant.hpp"
#include "src/lib/dev_tool/route_info.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/error/stack_frame.hpp"
#include "src/lib/special_views/error_view_mod.hpp"

namespace middlewares {

// The error page's record of a failed request: the request as it came (secrets redacted), the
// time, the error and the stack at the throw. The source files on the stack and the action's
// name are added by the caller, which knows where its walk starts and which record to read.
special_views::ErrorViewMod NewErrorPageModel(engine::Context& c, const fault::ErrorPtr& err,
                                              const std::vector<erro::StackFrame>& stack);

// The client's "X-Request-ID", else "req_" and the clock's nanoseconds.
std::string RequestId(const engine::Context& c);
// "unknown" for a zero start, else the elapsed time with its units ("1m2.5s", "350ms").
std::string RequestDuration(const tempo::Instant& start, const tempo::Instant& end);
// The action a development record names: its own name, else its input record's name without
// the trailing "In".
std::string ActionName(const dev_tool::RouteInfo& info);

}  // namespace middlewares
