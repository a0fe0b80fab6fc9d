#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace middlewares {

// Counts failed logins per client address in windows of a minute: the tenth failure within a
// window closes the login to that address until the window has passed. Shared by the request
// tasks; every member is guarded by the lock.
class LoginThrottle {
 public:
  static constexpr int kMaxFailures = 10;
  static constexpr std::int64_t kWindowSeconds = 60;

  // Seconds until address may try again, or nothing when it may try now.
  std::optional<std::int64_t> RetryAfter(const std::string& address, std::int64_t now) const;
  void Failed(const std::string& address, std::int64_t now);
  void Succeeded(const std::string& address);

 private:
  struct Window {
    std::int64_t Start = 0;
    int Failures = 0;
  };

  // Forgets windows that have passed once the table grows, so many addresses cannot fill it.
  void pruneLocked(std::int64_t now);

  mutable std::mutex lock_;
  std::unordered_map<std::string, Window> windows_;
};

}  // namespace middlewares
