/*
 * Checks that AccessLine keeps one request on one log line, even when the path holds control
 * bytes, and that it writes durations in milliseconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "src/lib/engine/access_logger.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/engine/mode.hpp"
#include "src/lib/engine/recovery.hpp"

namespace {

using engine::Context;
using engine::Engine;
using engine::NewRequest;

TEST(AccessLogger, ControlBytesInThePathCannotForgeLines) {
  Context c(NewRequest("GET", "/a%0Ab"));
  const std::string line =
      engine::AccessLine(c, std::chrono::system_clock::now(), std::chrono::microseconds(1500));
  // %0A decodes to a newline, so the only newline allowed is the final one; 1500 microseconds
  // prints as 1.5ms.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  EXPECT_NE(line.find("1.5ms"), std::string::npos) << line;
}

}  // namespace
