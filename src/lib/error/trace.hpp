#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/lib/error/stack_frame.hpp"

namespace erro {

// The call stack of the running thread, innermost first, resolved to frames (inlined calls
// expanded). Frames are listed from the caller of the innermost frame that lies in the file
// `skipFile` (when given), so that the error machinery itself does not show.
std::vector<StackFrame> CaptureStack(const char* skipFile = nullptr);

// The program counters of the last C++ throw on this thread, recorded at the throw point
// (before unwinding), and their resolution. Empty before the first throw.
std::vector<std::uintptr_t> LastThrowPcs();
std::vector<StackFrame> LastThrowStack();

// Resolves program counters into frames, inlined calls expanded.
std::vector<StackFrame> Resolve(const std::vector<std::uintptr_t>& pcs);

// A readable report of frames: "<function>\n\t<file>:<line>" per frame.
std::string StackReport(const std::vector<StackFrame>& frames);

}  // namespace erro
