/*
 * A thread of its own wakes once per period, compares the shared request counter with the value it
 * saw last, and calls malloc_trim when a busy stretch has ended or has lasted maxBusyPeriods
 * periods; the destructor sets the stop flag, wakes the thread and joins it.
 */
#include "src/lib/engine/memory_trimmer.hpp"

#include <malloc.h>

namespace engine {

MemoryTrimmer::MemoryTrimmer(std::chrono::milliseconds period, int maxBusyPeriods)
    : period_(period), maxBusyPeriods_(maxBusyPeriods), thread_([this] { Run(); }) {}

MemoryTrimmer::~MemoryTrimmer() {
  {
    std::lock_guard lock(mu_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void MemoryTrimmer::Run() {
  std::uint64_t seen = 0;
  // Whether memory was used since the last trim, and for how many periods in a row.
  bool used = false;
  int busyPeriods = 0;
  std::unique_lock lock(mu_);
  // mu_ stays held while the loop body runs, so a destructor arriving during a trim waits for that
  // trim to finish.
  while (!stop_.wait_for(lock, period_, [this] { return stopping_; })) {
    const std::uint64_t now = requests_.load(std::memory_order_relaxed);
    const bool busy = now != seen;
    seen = now;
    busyPeriods = busy ? busyPeriods + 1 : 0;
    if (busy) used = true;
    // With maxBusyPeriods 3: busy, busy, idle trims in the idle period; three busy periods in a
    // row trim in the third, and the count starts again.
    if (used && (!busy || busyPeriods >= maxBusyPeriods_)) {
      ::malloc_trim(0);
      used = false;
      busyPeriods = 0;
    }
  }
}

}  // namespace engine
