#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/dev_tool/dev_tool.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/handler_func.hpp"
#include "src/lib/error/stack_frame.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/route/app_route.hpp"
#include "src/lib/special_views/error_view.hpp"
#include "src/srv/layouts/empty_layout.hpp"

namespace middlewares {

// Turns a failure raised anywhere behind it into an answer with status 500: the detailed error
// page in the development environment, a bare 500 everywhere else.
struct RecoveryMiddleware {
  // Answers a failed request; `stack` is the stack at the throw point, innermost first.
  using FailureHandler = std::function<void(engine::Context& c, std::exception_ptr failure,
                                            const std::vector<erro::StackFrame>& stack)>;

  std::shared_ptr<layouts::EmptyLayout> EmptyLayout;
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

  void GlobalErrorRoute(engine::Context& c, std::exception_ptr failure,
                        const std::vector<erro::StackFrame>& stack) const;

  static std::string generateRequestID(const engine::Context& c);
  // "unknown" for a zero start, else the elapsed time with its units ("1m2.5s", "350ms").
  static std::string calculateDuration(const tempo::Instant& start, const tempo::Instant& end);
  static std::map<std::string, std::string> extractHeaders(const engine::Context& c);
  static std::map<std::string, std::string> extractQueryParams(const engine::Context& c);
  static std::map<std::string, std::string> extractFormData(const engine::Context& c);
  static std::map<std::string, std::string> extractRouteParams(const engine::Context& c);
  void extractMaeInfo(const engine::Context& c, special_views::ErrorViewMod& mod) const;
  // Names the action, route and middleware source files found on the stack, innermost first.
  static void extractStackTraceInfo(const std::vector<erro::StackFrame>& stack,
                                    special_views::ErrorViewMod& mod);
  static std::string extractFileName(const std::string& path);
  static bool contains(const std::vector<std::string>& list, const std::string& text);
  // The failure report written to standard error.
  static std::string failureReport(const engine::Context& c, std::exception_ptr failure,
                                   const std::vector<erro::StackFrame>& stack);

  TAVORO_FIELDS(EmptyLayout, ErrorView, AppRoute, DevTool, Config)
};

}  // namespace middlewares
