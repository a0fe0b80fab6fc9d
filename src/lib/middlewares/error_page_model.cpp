/*
 * Builds the error page's view model from the request context: the URL, headers, query and form
 * values with secrets redacted, the timing, the request id, the route data and the error with its
 * stack. NewErrorPageModel collects all of these and uses RequestId and RequestDuration.
 * ActionName is a separate helper that reads a development record.
 */
#include "src/lib/middlewares/error_page_model.hpp"

#include <chrono>
#include <map>

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/middlewares/redaction.hpp"
#include "base/tempo/duration_text.hpp"
#include "src/lib/time/local_time.hpp"

namespace middlewares {

namespace {

// Every key with its first value, secrets replaced.
std::map<std::string, std::string> firstValues(const engine::Values& values,
                                               bool (*secret)(std::string_view)) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : values.Entries()) {
    // try_emplace keeps the first value of a repeated key, so a=1&a=2 gives a=1.
    out.try_emplace(key, secret(key) ? std::string(kRedacted) : value);
  }
  return out;
}

std::map<std::string, std::string> headers(const engine::Context& c) {
  std::map<std::string, std::string> out;
  for (const auto& [name, value] : c.RequestHeaders().Entries()) {
    // Secret headers are replaced whole, and every other value still passes through RedactedUrl.
    out.try_emplace(name, IsSecretHeader(name) ? std::string(kRedacted) : RedactedUrl(value));
  }
  return out;
}

std::map<std::string, std::string> routeParams(const engine::Context& c) {
  return std::map<std::string, std::string>(c.Params().begin(), c.Params().end());
}

}  // namespace

special_views::ErrorViewMod NewErrorPageModel(engine::Context& c, const fault::ErrorPtr& err,
                                              const std::vector<erro::StackFrame>& stack) {
  special_views::ErrorViewMod mod;
  tempo::Instant start;
  // With no start time in the context, start stays a default Instant and the duration comes out as
  // "unknown".
  if (const auto* value = c.GetAs<tempo::Instant>(ctx::kStartTimeKey)) start = *value;
  const auto now = std::chrono::system_clock::now();
  const auto nowInstant = tempo::Instant::FromUnixNano(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
  // The raw path is used when the request has one, else Path(); the query is redacted together
  // with it.
  mod.RequestURL =
      RedactedTarget(c.Req().rawPath.empty() ? c.Path() : c.Req().rawPath, c.RawQuery());
  mod.UserAgent = c.GetHeader("User-Agent");
  mod.RequestID = RequestId(c);
  mod.ErrorTime = clocks::FormatLocal(now, "%Y-%m-%d %H:%M:%S", true);
  mod.RequestDuration = RequestDuration(start, nowInstant);
  mod.Headers = headers(c);
  mod.QueryParams = firstValues(c.QueryValues(), IsSecretQueryKey);
  mod.FormData = firstValues(c.PostFormValues(), IsSecretKey);
  mod.RoutePath = c.FullPath();
  mod.RoutePattern = c.FullPath();
  mod.HandlerName = c.HandlerName();
  mod.RouteParams = routeParams(c);
  // Ctx points at the caller's context, so the model must not be used after the request is over.
  mod.Ctx = &c;
  mod.Err1 = err;
  mod.RequestMethod = c.Method();
  mod.RecoverStack = stack;
  mod.Err2 = erro::As(err);
  return mod;
}

std::string RequestId(const engine::Context& c) {
  std::string id = c.GetHeader("X-Request-ID");
  // An id sent by the client is used as it is; otherwise one is made from the wall clock, such as
  // "req_1700000000123456789".
  if (!id.empty()) return id;
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  return "req_" + std::to_string(nanos);
}

std::string RequestDuration(const tempo::Instant& start, const tempo::Instant& end) {
  // A default-constructed Instant marks an unknown start.
  if (start == tempo::Instant()) return "unknown";
  return tempo::DurationText(std::chrono::nanoseconds(end.Sub(start)));
}

std::string ActionName(const dev_tool::RouteInfo& info) {
  if (!info.Mae.empty()) return info.Mae;
  // The size check keeps a name that is just "In" whole: "ListIn" gives "List", and "In" stays
  // "In".
  if (info.MaeIn.size() > 1 && info.MaeIn.ends_with("In")) {
    return info.MaeIn.substr(0, info.MaeIn.size() - 2);
  }
  return info.MaeIn;
}

}  // namespace middlewares
