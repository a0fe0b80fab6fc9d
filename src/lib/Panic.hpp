#pragma once

#include <string>

namespace lib {

// Raises a plain error value whose text is exactly `text` (no kind, frame or stack).
[[noreturn]] void Panic(const std::string& text);

}  // namespace lib
