#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace engine {

// Gives the heap's free pages back to the system after a burst of requests. glibc keeps what a
// thread freed in that thread's arena for the next request, so a burst, a large search or a
// large page leaves the process at its peak for good. Looks once per period: when requests came
// in the period before and none in the last one (the burst is over), or after maxBusyPeriods
// periods of steady traffic, it trims. A trim walks the arenas on a thread of its own, so no
// event loop or worker waits for it.
class MemoryTrimmer {
 public:
  MemoryTrimmer(std::chrono::milliseconds period, int maxBusyPeriods);
  ~MemoryTrimmer();
  MemoryTrimmer(const MemoryTrimmer&) = delete;
  MemoryTrimmer& operator=(const MemoryTrimmer&) = delete;

  // Called once per request, from any thread.
  void Count() { requests_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void Run();

  const std::chrono::milliseconds period_;
  const int maxBusyPeriods_;
  std::atomic<std::uint64_t> requests_{0};
  std::mutex mu_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
