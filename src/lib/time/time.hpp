#pragma once

#include "base/tempo/instant.hpp"

// Package "time" of the framework. Its namespace is `clocks`: a namespace named `time` would
// clash with the C library's ::time that every translation unit sees.
namespace clocks {

// The clock the program reads; tests put a fixed clock in its place.
class Time {
 public:
  virtual ~Time() = default;
  virtual tempo::Instant Now() const = 0;
};

}  // namespace clocks
