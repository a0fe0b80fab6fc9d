/*
 * Checks that the route print hook hears only routes registered while the global mode is Debug,
 * and that ModeName spells the Test mode as "test".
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

TEST(Mode, RoutePrintHookSeesRoutesOnlyInDebugMode) {
  std::vector<std::string> printed;
  engine::SetRoutePrintHook([&](std::string_view method, std::string_view path, std::size_t) {
    printed.push_back(std::string(method) + " " + std::string(path));
  });
  engine::SetMode(engine::Mode::Release);
  {
    Engine e;
    e.GET("/quiet", [](Context&) {});
  }
  engine::SetMode(engine::Mode::Debug);
  {
    Engine e;
    e.GET("/loud", [](Context&) {});
  }
  // The hook is cleared before the checks because its lambda holds a reference to printed, which
  // ends with this test.
  engine::SetRoutePrintHook(nullptr);
  EXPECT_EQ(printed, std::vector<std::string>{"GET /loud"});
  EXPECT_EQ(engine::ModeName(engine::Mode::Test), "test");
}

}  // namespace
