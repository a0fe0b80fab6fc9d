#pragma once

#include <memory>
#include <string>
#include <vector>

namespace erro {

// One position in the code: source file as recorded at build time, line, and the qualified
// function name ("unknown" when it cannot be resolved).
struct StackFrame {
  std::string File;
  int Line = 0;
  std::string Function;

  bool operator==(const StackFrame&) const = default;
};

using FramePtr = std::shared_ptr<const StackFrame>;
// Never changed after creation, so a wrapping error can share the list of the one it wraps.
using Stack = std::shared_ptr<const std::vector<FramePtr>>;

}  // namespace erro
