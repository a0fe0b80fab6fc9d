/*
 * Jobs queue under the mutex, and only the Post that finds no runner scheduled posts one to the
 * loop; that runner then takes the whole queue in one swap.
 */
#include "src/lib/engine/loop_mailbox.hpp"

#include <utility>

#include <boost/asio/post.hpp>

namespace engine {

LoopMailbox::LoopMailbox(boost::asio::io_context& loop) : loop_(loop) {}

void LoopMailbox::Post(std::function<void()> job) {
  bool wake = false;
  {
    std::lock_guard lock(mu_);
    pending_.push_back(std::move(job));
    wake = !std::exchange(scheduled_, true);
  }
  if (wake) boost::asio::post(loop_, [this] { RunBatch(); });
}

void LoopMailbox::Clear() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mu_);
    dropped.swap(pending_);
  }
}

void LoopMailbox::RunBatch() {
  {
    std::lock_guard lock(mu_);
    batch_.swap(pending_);
    // The flag is cleared in the same step as the swap, so a job posted while this batch runs
    // schedules a fresh runner instead of being left behind.
    scheduled_ = false;
  }
  for (auto& job : batch_) job();
  batch_.clear();
}

}  // namespace engine
