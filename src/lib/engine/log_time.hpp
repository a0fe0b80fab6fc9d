#pragma once

#include <chrono>
#include <string>

namespace engine {

// A moment as the engine's log lines and failure reports show it: local "2006/01/02 - 15:04:05".
std::string LogTime(std::chrono::system_clock::time_point when);

}  // namespace engine
