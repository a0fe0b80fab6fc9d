#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Process-wide engine mode; set once while the engine is set up, read by every request.
enum class Mode { Debug, Release, Test };

void SetMode(Mode mode);
Mode CurrentMode();
std::string_view ModeName(Mode mode);

// Called for every route registered while in debug mode; the default prints one line to
// standard output. Set it before routes are mounted.
using RoutePrintFunc =
    std::function<void(std::string_view method, std::string_view path, std::size_t handlerCount)>;
void SetRoutePrintHook(RoutePrintFunc hook);
void PrintRoute(std::string_view method, std::string_view path, std::size_t handlerCount);

}  // namespace engine
