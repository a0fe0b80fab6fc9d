/*
 * Builds recovery middleware in layers: RecoverWith runs the rest of the chain inside a try, then
 * aborts it, seals or resets the answer and hands the captured failure to a handler.
 * CustomRecovery first sends a report to a sink, and Recovery fixes the answer to a bare 500.
 */
#include "src/lib/engine/recovery.hpp"

#include <ctime>
#include <utility>

#include "base/fault/raised.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/engine/control_bytes.hpp"
#include "src/lib/engine/log_time.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/engine/redaction.hpp"

namespace engine {

std::string FailureText(std::exception_ptr failure) {
  try {
    // Rethrowing is the only way to look inside an exception_ptr; the catch order makes a
    // fault::Raised's own text win over what().
    std::rethrow_exception(std::move(failure));
  } catch (const fault::Raised& raised) {
    return raised.Text();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

std::string FailureReport(const Context& c, std::exception_ptr failure) {
  std::string report =
      "[Recovery] " + LogTime(std::chrono::system_clock::now()) + " failure recovered:\n";
  if (CurrentMode() == Mode::Debug) {
    // Only in debug mode are the request line and headers added, with control bytes escaped,
    // secret query values redacted and credential header values replaced by "*".
    report += EscapedControls(c.Method()) + " " +
              EscapedControls(RedactedTarget(c.Req().rawPath.empty() ? c.Path() : c.Req().rawPath,
                                             c.RawQuery())) +
              "\n";
    for (const auto& [name, value] : c.RequestHeaders().Entries()) {
      report += EscapedControls(name) + ": " +
                (IsSecretHeader(name) ? std::string("*") : EscapedControls(value)) + "\n";
    }
  }
  report += FailureText(std::move(failure)) + "\n";
  return report;
}

HandlerFunc RecoverWith(RecoveryHandler handler) {
  return [handler = std::move(handler)](Context& c) {
    std::exception_ptr failure;
    try {
      c.Next();
    } catch (...) {
      failure = std::current_exception();
    }
    // When nothing was raised, the middleware leaves the request untouched.
    if (!failure) return;
    // The handlers after the failing one must not run once the chain unwinds to them.
    c.Abort();
    // An answer already written keeps its status and body; otherwise it starts afresh.
    if (c.Written()) {
      c.SealResponse();
    } else {
      c.ResetResponse();
    }
    handler(c, failure);
  };
}

HandlerFunc CustomRecovery(LogSink sink, RecoveryHandler handler) {
  return RecoverWith([sink = std::move(sink), handler = std::move(handler)](
                         Context& c, std::exception_ptr failure) {
    // The report is written before the handler runs, so it is logged even when the handler raises.
    sink(FailureReport(c, failure));
    handler(c, std::move(failure));
  });
}

HandlerFunc Recovery(LogSink sink) {
  return CustomRecovery(std::move(sink),
                        [](Context& c, std::exception_ptr) { c.AbortWithStatus(500); });
}

}  // namespace engine
