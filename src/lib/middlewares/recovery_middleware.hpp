#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/lib/config/config.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/error/stack_frame.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/app_route.hpp"
#include "src/lib/special_views/error_view.hpp"

namespace middlewares {

// Turns a failure raised anywhere behind it into an answer with status 500: the detailed error
// page in the development environment, a bare 500 everywhere else.
struct RecoveryMiddleware {
  // Answers a failed request; `stack` is the stack at the throw point, innermost first.
  using FailureHandler = std::function<void(engine::Context& c, std::exception_ptr failure,
                                            const std::vector<erro::StackFrame>& stack)>;

  std::shared_ptr<page_frame::BareFrame> EmptyLayout;
  std::shared_ptr<special_views::ErrorView> ErrorView;
  std::shared_ptr<route::AppRoute> AppRoute;
  std::shared_ptr<dev_tool::DevTool> DevTool;
  std::shared_ptr<config::Config> Config;

  // The recovery layer with GlobalErrorRoute as the answer of a caught failure.
  engine::HandlerFunc Act() const;
  // The outermost safety net: the same report, then a bare 500.
  static engine::HandlerFunc BareRecovery();
  // A layer that catches every failure of the rest of the chain, writes its report (time,
  // request in debug mode with credentials hidden, failure and stack) to standard error, drops
  // the partial answer and lets handler answer. A failure of handler itself passes outward.
  static engine::HandlerFunc Layer(FailureHandler handler);

  // The answer of a caught failure: the error page in the development environment when the
  // failure is an error value, else a bare 500.
  void GlobalErrorRoute(engine::Context& c, std::exception_ptr failure,
                        const std::vector<erro::StackFrame>& stack) const;

  TAVORO_FIELDS(EmptyLayout, ErrorView, AppRoute, DevTool, Config)
};

}  // namespace middlewares
