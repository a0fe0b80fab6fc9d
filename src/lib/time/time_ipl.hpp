#pragma once

#include "src/lib/time/time.hpp"

namespace clocks {

// The real clock: the current instant, carrying the process's local zone offset at that instant.
class TimeIpl : public Time {
 public:
  tempo::Instant Now() const override;
};

}  // namespace clocks
