#pragma once

#include <atomic>

#include "src/lib/time/time.hpp"

namespace handler_test {

// A clock that reads one second later at every reading, from 2025-01-01 12:00:00 UTC.
class StepClock : public clocks::Time {
 public:
  tempo::Instant Now() const override {
    return tempo::Instant::FromCivil(2025, 1, 1, 12, 0, readings_++);
  }
  int Readings() const { return readings_; }

 private:
  mutable std::atomic<int> readings_{0};
};

}  // namespace handler_test
