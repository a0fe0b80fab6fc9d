/*
 * Tests DurationText over a table of durations, from zero and single nanoseconds up to hours,
 * including negative values and both ends of the nanosecond range.
 */
#include "base/tempo/duration_text.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace tempo {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::nanoseconds;
using std::chrono::seconds;

// Below one minute the largest unit that fits is used, with trailing zeros trimmed, so 1'500ns
// reads 1.5µs; from one minute up, hours and minutes are written and a zero part is kept, as in
// 1m0s.
TEST(DurationText, WritesTheNumberWithItsUnit) {
  const struct {
    nanoseconds duration;
    const char* text;
  } cases[] = {
      {nanoseconds(0), "0s"},
      {nanoseconds(1), "1ns"},
      {nanoseconds(999), "999ns"},
      {microseconds(1), "1µs"},
      {nanoseconds(1'500), "1.5µs"},
      {nanoseconds(1'001), "1.001µs"},
      {milliseconds(1), "1ms"},
      {microseconds(1'500), "1.5ms"},
      {nanoseconds(1'234'567), "1.234567ms"},
      {nanoseconds(999'999'999), "999.999999ms"},
      {seconds(1), "1s"},
      {milliseconds(2'250), "2.25s"},
      {nanoseconds(1'000'000'001), "1.000000001s"},
      {seconds(59), "59s"},
      {minutes(1), "1m0s"},
      {milliseconds(62'500), "1m2.5s"},
      {hours(1) + seconds(3), "1h0m3s"},
      {hours(26) + minutes(3) + milliseconds(4'050), "26h3m4.05s"},
      {-microseconds(1'500), "-1.5ms"},
      {-minutes(1), "-1m0s"},
      {nanoseconds::min(), "-2562047h47m16.854775808s"},
      {nanoseconds::max(), "2562047h47m16.854775807s"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(DurationText(k.duration), k.text) << k.duration.count() << "ns";
  }
}

}  // namespace
}  // namespace tempo
