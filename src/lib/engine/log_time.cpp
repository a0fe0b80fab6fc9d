/*
 * Formats a moment in local time, year first, as the engine's log lines show it.
 */
#include "src/lib/engine/log_time.hpp"

#include "src/lib/time/local_time.hpp"

namespace engine {

std::string LogTime(std::chrono::system_clock::time_point when) {
  return clocks::FormatLocal(when, "%Y/%m/%d - %H:%M:%S");
}

}  // namespace engine
