#pragma once

#include <exception>
#include <functional>
#include <string>

#include "src/lib/engine/handler_func.hpp"
#include "src/lib/engine/log_sink.hpp"

namespace engine {

class Context;

// Answers a request whose chain raised; the chain is already aborted and an unwritten partial
// answer discarded (a written one is kept and sealed: the handler cannot change it).
using RecoveryHandler = std::function<void(Context& c, std::exception_ptr failure)>;

// A middleware that catches every failure raised by the rest of the chain, aborts the chain,
// discards the partial answer and leaves the rest to handler. A failure raised by handler
// itself is not caught here; an outer layer takes it.
HandlerFunc RecoverWith(RecoveryHandler handler);

// A middleware that catches every failure raised by the rest of the chain, writes a failure
// report to sink and answers a bare 500.
HandlerFunc Recovery(LogSink sink);

// The same, but the answer is left to handler. A failure raised by handler itself is not
// caught here; an outer layer takes it.
HandlerFunc CustomRecovery(LogSink sink, RecoveryHandler handler);

// The report of a failure: time and raised value; in debug mode also the request line and
// headers, with the values of Authorization and Cookie headers hidden.
std::string FailureReport(const Context& c, std::exception_ptr failure);

// The text of a raised value: a fault::Raised's text, an exception's what(), or a fixed text.
std::string FailureText(std::exception_ptr failure);

}  // namespace engine
