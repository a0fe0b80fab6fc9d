/*
 * Joins the engine's failure report and the stack text into the report of a failed request, and
 * writes such reports to standard error.
 */
#include "src/lib/middlewares/failure_report.hpp"

#include <cstdio>
#include <utility>

#include "src/lib/engine/recovery.hpp"
#include "src/lib/error/trace.hpp"

namespace middlewares {

std::string FailureReportWithStack(const engine::Context& c, std::exception_ptr failure,
                                   const std::vector<erro::StackFrame>& stack) {
  return engine::FailureReport(c, std::move(failure)) + erro::StackReport(stack);
}

void WriteReport(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  // The flush keeps the report from sitting in the stream's buffer.
  std::fflush(stderr);
}

}  // namespace middlewares
