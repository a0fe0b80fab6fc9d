#pragma once

#include <chrono>
#include <string>

namespace clocks {

// The moment read on the machine's local clock and written with a strftime layout, with
// ".mmm" milliseconds appended when asked.
std::string FormatLocal(std::chrono::system_clock::time_point when, const char* layout,
                        bool millis = false);

}  // namespace clocks
