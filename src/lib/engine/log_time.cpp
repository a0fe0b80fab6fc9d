#include "src/lib/engine/log_time.hpp"

#include <ctime>

namespace engine {

std::string LogTime(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y/%m/%d - %H:%M:%S", &local);
  return std::string(buf, n);
}

}  // namespace engine
