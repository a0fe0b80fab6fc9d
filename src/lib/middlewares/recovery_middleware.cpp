#include "src/lib/middlewares/recovery_middleware.hpp"

#include <cctype>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <utility>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "ornavo/goc/render.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/engine/recovery.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/error/trace.hpp"
#include "src/lib/middlewares/redaction.hpp"
#include "src/lib/middlewares/session.hpp"

namespace middlewares {

namespace {

// The stack the error page and the report walk at most (the platform keeps deeper ones).
constexpr std::size_t kMaxFrames = 128;

// The raised value as an error value; empty for a bare text or anything else that carries no
// error (a misuse of an operation).
fault::ErrorPtr failureValue(std::exception_ptr failure) {
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const fault::Raised& raised) {
    return raised.Err();
  } catch (const std::exception& e) {
    return fault::NewPlain(e.what());
  } catch (...) {
    return nullptr;
  }
}

std::string localTime(const char* layout, std::chrono::system_clock::time_point when, bool millis) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buf[48];
  std::size_t n = std::strftime(buf, sizeof buf, layout, &local);
  if (millis) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()) % 1000;
    n += static_cast<std::size_t>(
        std::snprintf(buf + n, sizeof buf - n, ".%03d", static_cast<int>(ms.count())));
  }
  return std::string(buf, n);
}

std::string trimZeros(std::string number) {
  if (number.find('.') == std::string::npos) return number;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number;
}

// nanos / unit as a decimal without trailing zeros.
std::string fraction(std::int64_t nanos, std::int64_t unit, int digits) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%" PRId64 ".%0*" PRId64, nanos / unit, digits, nanos % unit);
  return trimZeros(buf);
}

// Every key with its first value, secrets replaced.
std::map<std::string, std::string> firstValues(const engine::Values& values,
                                               bool (*secret)(std::string_view)) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : values.Entries()) {
    out.try_emplace(key, secret(key) ? std::string(kRedacted) : value);
  }
  return out;
}

bool isSourceFile(const std::string& path) {
  for (const char* ext : {".cpp", ".hpp", ".cc", ".h"}) {
    const std::string_view e(ext);
    if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) {
      return true;
    }
  }
  return false;
}

void writeToStderr(const std::string& text) {
  // One write per report, so the reports of parallel requests do not interleave.
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

engine::HandlerFunc RecoveryMiddleware::Layer(FailureHandler handler) {
  return engine::RecoverWith(
      [handler = std::move(handler)](engine::Context& c, std::exception_ptr failure) {
        // Taken first: any later throw on this task would replace the record of this one.
        std::vector<erro::StackFrame> stack = erro::LastThrowStack();
        if (stack.size() > kMaxFrames) stack.resize(kMaxFrames);
        writeToStderr(failureReport(c, failure, stack));
        handler(c, std::move(failure), stack);
      });
}

engine::HandlerFunc RecoveryMiddleware::BareRecovery() {
  return Layer([](engine::Context& c, std::exception_ptr, const std::vector<erro::StackFrame>&) {
    c.AbortWithStatus(500);
  });
}

engine::HandlerFunc RecoveryMiddleware::Act() const {
  // The handler holds copies of the service references: the engine outlives no service, but
  // the layer must not depend on this record's address.
  auto self = std::make_shared<const RecoveryMiddleware>(*this);
  return Layer([self](engine::Context& c, std::exception_ptr failure,
                      const std::vector<erro::StackFrame>& stack) {
    self->GlobalErrorRoute(c, std::move(failure), stack);
  });
}

std::string RecoveryMiddleware::failureReport(const engine::Context& c, std::exception_ptr failure,
                                              const std::vector<erro::StackFrame>& stack) {
  return engine::FailureReport(c, std::move(failure)) + erro::StackReport(stack);
}

void RecoveryMiddleware::GlobalErrorRoute(engine::Context& c, std::exception_ptr failure,
                                          const std::vector<erro::StackFrame>& stack) const {
  fault::ErrorPtr err = failureValue(failure);
  if (!Config->IsDevEnv() || !err) {
    c.AbortWithStatus(500);
    return;
  }
  special_views::ErrorViewMod mod;
  tempo::Instant start;
  if (const auto* value = c.GetAs<tempo::Instant>("start_time")) start = *value;
  const auto now = std::chrono::system_clock::now();
  const auto nowInstant = tempo::Instant::FromUnixNano(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
  mod.RequestURL =
      RedactedTarget(c.Req().rawPath.empty() ? c.Path() : c.Req().rawPath, c.RawQuery());
  mod.UserAgent = c.GetHeader("User-Agent");
  mod.RequestID = generateRequestID(c);
  mod.ErrorTime = localTime("%Y-%m-%d %H:%M:%S", now, true);
  mod.RequestDuration = calculateDuration(start, nowInstant);
  mod.Headers = extractHeaders(c);
  mod.QueryParams = extractQueryParams(c);
  mod.FormData = extractFormData(c);
  mod.RoutePath = c.FullPath();
  mod.RoutePattern = c.FullPath();
  mod.HandlerName = c.HandlerName();
  mod.RouteParams = extractRouteParams(c);
  mod.Ctx = &c;
  mod.Err1 = err;
  mod.RequestMethod = c.Method();
  extractMaeInfo(c, mod);
  extractStackTraceInfo(stack, mod);
  mod.RecoverStack = stack;
  mod.Err2 = erro::As(err);

  const goc::HTML page = EmptyLayout->H(ErrorView->H(mod));
  // Flashes pending for the next page belong to a request that failed: they are dropped.
  AppRoute->CombineMessages(c, {});
  c.Abort();
  c.Data(500, "text/html; charset=utf-8", "<!DOCTYPE html>\n" + goc::RenderRoot(page));
}

std::string RecoveryMiddleware::generateRequestID(const engine::Context& c) {
  std::string id = c.GetHeader("X-Request-ID");
  if (!id.empty()) return id;
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  return "req_" + std::to_string(nanos);
}

std::string RecoveryMiddleware::calculateDuration(const tempo::Instant& start,
                                                  const tempo::Instant& end) {
  if (start == tempo::Instant()) return "unknown";
  std::int64_t nanos = end.UnixNano() - start.UnixNano();
  std::string sign;
  if (nanos < 0) {
    sign = "-";
    nanos = -nanos;
  }
  if (nanos == 0) return "0s";
  if (nanos < 1'000) return sign + std::to_string(nanos) + "ns";
  if (nanos < 1'000'000) return sign + fraction(nanos, 1'000, 3) + "µs";
  if (nanos < 1'000'000'000) return sign + fraction(nanos, 1'000'000, 6) + "ms";
  constexpr std::int64_t kMinute = 60'000'000'000;
  constexpr std::int64_t kHour = 60 * kMinute;
  std::string out = sign;
  if (nanos >= kHour) out += std::to_string(nanos / kHour) + "h";
  if (nanos >= kMinute) out += std::to_string(nanos % kHour / kMinute) + "m";
  return out + fraction(nanos % kMinute, 1'000'000'000, 9) + "s";
}

std::map<std::string, std::string> RecoveryMiddleware::extractHeaders(const engine::Context& c) {
  std::map<std::string, std::string> out;
  for (const auto& [name, value] : c.RequestHeaders().Entries()) {
    out.try_emplace(name, IsSecretHeader(name) ? std::string(kRedacted) : value);
  }
  return out;
}

std::map<std::string, std::string> RecoveryMiddleware::extractQueryParams(
    const engine::Context& c) {
  return firstValues(c.QueryValues(), IsSecretQueryKey);
}

std::map<std::string, std::string> RecoveryMiddleware::extractFormData(const engine::Context& c) {
  return firstValues(c.PostFormValues(), IsSecretKey);
}

std::map<std::string, std::string> RecoveryMiddleware::extractRouteParams(
    const engine::Context& c) {
  return std::map<std::string, std::string>(c.Params().begin(), c.Params().end());
}

void RecoveryMiddleware::extractMaeInfo(const engine::Context& c,
                                        special_views::ErrorViewMod& mod) const {
  if (!DevTool) return;
  const dev_tool::RecordPtr record = DevTool->GetCurrentRecord(c);
  const dev_tool::RouteInfo& info = record->RouteInfo;
  if (!info.Mae.empty()) {
    mod.MaeName = info.Mae;
  } else if (info.MaeIn.size() > 1 && info.MaeIn.ends_with("In")) {
    mod.MaeName = info.MaeIn.substr(0, info.MaeIn.size() - 2);
  } else {
    mod.MaeName = info.MaeIn;
  }
}

void RecoveryMiddleware::extractStackTraceInfo(const std::vector<erro::StackFrame>& stack,
                                               special_views::ErrorViewMod& mod) {
  // The walk starts here, so this file always heads the middlewares, as when the stack is
  // walked from inside the recovery.
  std::vector<erro::StackFrame> frames{erro::StackFrame{__FILE__, __LINE__, __func__}};
  frames.insert(frames.end(), stack.begin(), stack.end());
  for (const erro::StackFrame& frame : frames) {
    const std::string& path = frame.File;
    if (!isSourceFile(path)) continue;
    const std::string name = extractFileName(path);
    if (path.find("src/mae/") != std::string::npos && mod.MaeMatched.empty()) {
      mod.MaeMatched = name;
      mod.MaeMatchedPath = path;
    }
    if (path.find("src/app/routing/") != std::string::npos && mod.RouteMatched.empty()) {
      mod.RouteMatched = name;
      mod.RouteMatchedPath = path;
    }
    if (path.find("src/lib/") != std::string::npos && name.ends_with("_middleware") &&
        !contains(mod.MiddlewareMatched, name)) {
      mod.MiddlewareMatched.push_back(name);
      mod.MiddlewarePaths.push_back(path);
    }
  }
}

std::string RecoveryMiddleware::extractFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

bool RecoveryMiddleware::contains(const std::vector<std::string>& list, const std::string& text) {
  for (const std::string& item : list) {
    if (item == text) return true;
  }
  return false;
}

}  // namespace middlewares
