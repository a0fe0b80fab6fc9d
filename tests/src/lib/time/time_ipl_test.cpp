/*
 * Checks that TimeIpl, used through its clocks::Time base, returns a Now between two std::time
 * readings, with the same UTC offset that localtime_r reports for that second.
 */
#include "src/lib/time/time_ipl.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(TimeIpl, ReadsTheRealClockInTheLocalZone) {
  const clocks::TimeIpl clock;
  const clocks::Time& t = clock;
  const std::time_t before = std::time(nullptr);
  const tempo::Instant now = t.Now();
  const std::time_t after = std::time(nullptr);
  EXPECT_GE(now.Unix(), before);
  EXPECT_LE(now.Unix(), after);
  std::tm local{};
  const std::time_t secs = now.Unix();
  localtime_r(&secs, &local);
  EXPECT_EQ(now.Offset(), local.tm_gmtoff);
}

}  // namespace
