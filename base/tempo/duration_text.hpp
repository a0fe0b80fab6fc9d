#pragma once

#include <chrono>
#include <string>

namespace tempo {

// The duration as "1.5ms", "2.25s", "1m2.5s" or "1h0m3s": a decimal number with its unit (ns,
// µs, ms, s) and no trailing zeros; from one minute on minutes, from one hour on hours in front.
// The one text of a duration wherever the system shows one (access log, development records,
// error page).
std::string DurationText(std::chrono::nanoseconds duration);

}  // namespace tempo
