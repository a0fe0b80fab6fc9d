#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include <boost/asio/io_context.hpp>

namespace engine {

// Hands work from the workers back to one event loop. Waking a loop costs a system call and a
// thread switch, so answers that arrive while an earlier one still waits for the loop go with
// it: one wake-up per batch, not one per answer.
class LoopMailbox {
 public:
  explicit LoopMailbox(boost::asio::io_context& loop);
  LoopMailbox(const LoopMailbox&) = delete;
  LoopMailbox& operator=(const LoopMailbox&) = delete;

  // From any thread: job runs on the loop, after the jobs posted before it.
  void Post(std::function<void()> job);
  // Drops the jobs not run yet, while what they hold (sockets of the loop) can still be freed.
  void Clear();

 private:
  void RunBatch();

  boost::asio::io_context& loop_;
  std::mutex mu_;
  std::vector<std::function<void()>> pending_;
  bool scheduled_ = false;
  // Touched by the loop only; the two lists trade places, so neither is allocated again.
  std::vector<std::function<void()>> batch_;
};

}  // namespace engine
