/*
 * Formats a time point in the machine's local zone: strftime writes the whole seconds into a
 * 64-byte buffer, and snprintf can append the milliseconds after them.
 */
#include "src/lib/time/local_time.hpp"

#include <cstdio>
#include <ctime>

namespace clocks {

std::string FormatLocal(std::chrono::system_clock::time_point when, const char* layout,
                        bool millis) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buf[64];
  std::size_t n = std::strftime(buf, sizeof buf, layout, &local);
  if (millis) {
    // The milliseconds within the current second: 1234 ms after the epoch gives 234, written as
    // ".234".
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()) % 1000;
    n += static_cast<std::size_t>(
        std::snprintf(buf + n, sizeof buf - n, ".%03d", static_cast<int>(ms.count())));
  }
  return std::string(buf, n);
}

}  // namespace clocks
