/*
 * Builds and writes one access-log line per request: AccessLogger times the rest of the chain and
 * hands the line built by AccessLine to its sink.
 */
#include "src/lib/engine/access_logger.hpp"

#include <cstdio>
#include <ctime>
#include <utility>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/control_bytes.hpp"
#include "src/lib/engine/log_time.hpp"
#include "src/lib/engine/redaction.hpp"
#include "src/lib/engine/url_encoding.hpp"
#include "base/tempo/duration_text.hpp"

namespace engine {

std::string AccessLine(const Context& c, std::chrono::system_clock::time_point when,
                       std::chrono::nanoseconds latency) {
  // The raw path, when known, is logged as it was sent, escapes included.
  std::string path = c.Req().rawPath.empty() ? c.Path() : c.Req().rawPath;
  if (!c.RawQuery().empty()) path.append("?").append(RedactedQuery(c.RawQuery()));
  char head[160];
  std::snprintf(head, sizeof head, "[HTTP] %s | %3d | %13s | %15s | %-7s ", LogTime(when).c_str(),
                c.StatusCode(), tempo::DurationText(latency).c_str(), c.ClientIP().c_str(),
                c.Method().c_str());
  std::string line = head;
  // Control bytes could forge extra log lines.
  line += '"' + EscapedControls(path, "\"\\") + "\"\n";
  int number = 0;
  for (const std::string& error : c.Errors()) {
    char prefix[32];
    // Errors are numbered from 01, one per line.
    std::snprintf(prefix, sizeof prefix, "Error #%02d: ", ++number);
    line.append(prefix).append(EscapedControls(error)).append("\n");
  }
  return line;
}

HandlerFunc AccessLogger(LogSink sink) {
  return [sink = std::move(sink)](Context& c) {
    const auto when = std::chrono::system_clock::now();
    // Latency uses the steady clock so that wall-clock changes do not skew it; the logged time is
    // the wall time at entry.
    const auto start = std::chrono::steady_clock::now();
    c.Next();
    sink(AccessLine(c, when, std::chrono::steady_clock::now() - start));
  };
}

}  // namespace engine
