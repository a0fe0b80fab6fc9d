#include "src/lib/engine/body_pool.hpp"

namespace engine {

namespace {

// Smaller answers cost little to allocate; larger ones are rare and would hold much memory.
constexpr std::size_t kSmallest = std::size_t{8} << 10;
constexpr std::size_t kLargest = std::size_t{1} << 20;

}  // namespace

BodyPool::BodyPool(std::size_t maxBuffers, std::size_t maxBytes)
    : maxBuffers_(maxBuffers), maxBytes_(maxBytes) {
  kept_.reserve(maxBuffers_);
}

std::string BodyPool::Take() {
  std::string body;
  std::lock_guard hold(lock_);
  if (kept_.empty()) return body;
  body = std::move(kept_.back());
  kept_.pop_back();
  bytes_ -= body.capacity();
  return body;
}

void BodyPool::GiveBack(std::string&& body) {
  const std::size_t size = body.capacity();
  if (size < kSmallest || size > kLargest) return;
  std::string dropped;
  std::lock_guard hold(lock_);
  if (kept_.size() >= maxBuffers_ || bytes_ + size > maxBytes_) {
    // Freed after the lock is let go.
    dropped = std::move(body);
    return;
  }
  bytes_ += size;
  kept_.push_back(std::move(body));
}

std::size_t BodyPool::KeptBytes() const {
  std::lock_guard hold(lock_);
  return bytes_;
}

}  // namespace engine
