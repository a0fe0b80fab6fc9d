/*
 * Reads the wall clock to the nanosecond and attaches the local zone's UTC offset at that second.
 */
#include "src/lib/time/time_ipl.hpp"

#include <ctime>

namespace clocks {

tempo::Instant TimeIpl::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  const time_t secs = ts.tv_sec;
  // The offset is in seconds east of UTC, and 0 when the local time cannot be worked out.
  const long offset = localtime_r(&secs, &local) != nullptr ? local.tm_gmtoff : 0;
  return tempo::Instant::FromUnix(ts.tv_sec, static_cast<std::int32_t>(ts.tv_nsec),
                                  static_cast<std::int32_t>(offset));
}

}  // namespace clocks
