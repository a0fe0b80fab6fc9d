#pragma once

#include <exception>
#include <string>
#include <vector>

#include "src/lib/engine/context.hpp"
#include "src/lib/error/stack_frame.hpp"

namespace middlewares {

// The report of a failed request written to standard error: the engine's failure report (time,
// request in debug mode with credentials hidden, failure) followed by the stack at the throw.
std::string FailureReportWithStack(const engine::Context& c, std::exception_ptr failure,
                                   const std::vector<erro::StackFrame>& stack);

// Writes a report to standard error in one write, so the reports of parallel requests do not
// interleave.
void WriteReport(const std::string& text);

}  // namespace middlewares
