#pragma once

#include <chrono>
#include <string>

#include "src/lib/engine/handler_func.hpp"
#include "src/lib/engine/log_sink.hpp"

namespace engine {

class Context;

// A middleware that writes one line per request after the rest of the chain has run, failed
// requests included: prefix, local time, status, latency, client address, method and quoted
// path, then the error texts collected on the request. The value of a "token" query key is
// written as "[REDACTED]", as it is a login token.
HandlerFunc AccessLogger(LogSink sink);

// The access line of a request that took latency; its own function so the layout is testable.
std::string AccessLine(const Context& c, std::chrono::system_clock::time_point when,
                       std::chrono::nanoseconds latency);

}  // namespace engine
