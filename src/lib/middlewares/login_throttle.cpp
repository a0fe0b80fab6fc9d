/*
 * Keeps one failure window per address in a locked table. Failed opens or restarts a window and
 * counts into it, RetryAfter reports the seconds left once the count reaches the limit, and
 * Succeeded forgets the address.
 */
#include "src/lib/middlewares/login_throttle.hpp"

#include <iterator>

namespace middlewares {

namespace {

constexpr std::size_t kPruneAbove = 4096;

}  // namespace

std::optional<std::int64_t> LoginThrottle::RetryAfter(const std::string& address,
                                                      std::int64_t now) const {
  std::lock_guard guard(lock_);
  const auto found = windows_.find(address);
  if (found == windows_.end() || found->second.Failures < kMaxFailures) return std::nullopt;
  const std::int64_t left = found->second.Start + kWindowSeconds - now;
  if (left <= 0) return std::nullopt;
  return left;
}

void LoginThrottle::Failed(const std::string& address, std::int64_t now) {
  std::lock_guard guard(lock_);
  if (windows_.size() > kPruneAbove) pruneLocked(now);
  Window& window = windows_[address];
  // A new entry or a window at least a minute old restarts at now. With Start 100, a failure at
  // 160 starts a window at 160 with a count of one.
  if (window.Failures == 0 || now - window.Start >= kWindowSeconds) window = Window{now, 0};
  ++window.Failures;
}

void LoginThrottle::Succeeded(const std::string& address) {
  std::lock_guard guard(lock_);
  windows_.erase(address);
}

void LoginThrottle::pruneLocked(std::int64_t now) {
  for (auto it = windows_.begin(); it != windows_.end();) {
    it = now - it->second.Start >= kWindowSeconds ? windows_.erase(it) : std::next(it);
  }
}

}  // namespace middlewares
