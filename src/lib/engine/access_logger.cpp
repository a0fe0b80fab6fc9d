#include "src/lib/engine/access_logger.hpp"

#include <cstdio>
#include <ctime>
#include <utility>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/control_bytes.hpp"
#include "src/lib/engine/log_time.hpp"
#include "src/lib/engine/redaction.hpp"
#include "src/lib/engine/url_encoding.hpp"

namespace engine {

std::string DurationText(std::chrono::nanoseconds duration) {
  const double ns = static_cast<double>(duration.count());
  const auto [value, unit] = ns < 1e3   ? std::pair{ns, "ns"}
                             : ns < 1e6 ? std::pair{ns / 1e3, "µs"}
                             : ns < 1e9 ? std::pair{ns / 1e6, "ms"}
                                        : std::pair{ns / 1e9, "s"};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.6g%s", value, unit);
  return buf;
}

std::string AccessLine(const Context& c, std::chrono::system_clock::time_point when,
                       std::chrono::nanoseconds latency) {
  std::string path = c.Req().rawPath.empty() ? c.Path() : c.Req().rawPath;
  if (!c.RawQuery().empty()) path.append("?").append(RedactedQuery(c.RawQuery()));
  char head[160];
  std::snprintf(head, sizeof head, "[HTTP] %s | %3d | %13s | %15s | %-7s ", LogTime(when).c_str(),
                c.StatusCode(), DurationText(latency).c_str(), c.ClientIP().c_str(),
                c.Method().c_str());
  std::string line = head;
  // Control bytes could forge extra log lines.
  line += '"' + EscapedControls(path, "\"\\") + "\"\n";
  int number = 0;
  for (const std::string& error : c.Errors()) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Error #%02d: ", ++number);
    line.append(prefix).append(EscapedControls(error)).append("\n");
  }
  return line;
}

HandlerFunc AccessLogger(LogSink sink) {
  return [sink = std::move(sink)](Context& c) {
    const auto when = std::chrono::system_clock::now();
    const auto start = std::chrono::steady_clock::now();
    c.Next();
    sink(AccessLine(c, when, std::chrono::steady_clock::now() - start));
  };
}

}  // namespace engine
