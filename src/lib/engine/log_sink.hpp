#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Where the engine's own log texts go (access lines, failure reports); one call per entry.
using LogSink = std::function<void(std::string_view text)>;

}  // namespace engine
