#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/error/stack_frame.hpp"

namespace special_views {

// The input of the error page, filled by the recovery middleware for one failed request.
// Secret values (credential headers, password fields, login tokens) arrive already redacted.
struct ErrorViewMod {
  const ctx::Context* Ctx = nullptr;
  fault::ErrorPtr Err1 = nullptr;
  std::shared_ptr<const erro::Error> Err2 = nullptr;
  std::string RequestMethod = "";
  std::string RequestURL = "";
  std::string UserAgent = "";
  std::string RequestID = "";
  std::string ErrorTime = "";
  std::string RequestDuration = "";
  std::map<std::string, std::string> Headers = {};
  std::map<std::string, std::string> QueryParams = {};
  std::map<std::string, std::string> FormData = {};
  std::string RoutePath = "";
  std::string RoutePattern = "";
  std::string HandlerName = "";
  std::string MaeName = "";
  std::map<std::string, std::string> RouteParams = {};
  std::string RouteMatched = "";
  std::string RouteMatchedPath = "";
  std::string MaeMatched = "";
  std::string MaeMatchedPath = "";
  std::vector<std::string> MiddlewareMatched = {};
  std::vector<std::string> MiddlewarePaths = {};
  // The stack at the throw point, innermost first: the stack has already unwound when the
  // failure is handled, so the recovery middleware takes it from the throw record.
  std::vector<erro::StackFrame> RecoverStack = {};
};

}  // namespace special_views
