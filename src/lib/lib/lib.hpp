#pragma once

#include <string>

#include "base/fault/error_value.hpp"

namespace lib {

// Raises the very error value when there is one (no wrapping); does nothing otherwise.
void Poe(const fault::ErrorPtr& err);

// Raises a plain error value whose text is exactly `text` (no kind, frame or stack). Being an
// error value, it shows on the development error page and the entry point prints it; a misuse
// of an operation raises a bare text instead (erro::P with the text), a bare 500 everywhere.
[[noreturn]] void Panic(const std::string& text);

}  // namespace lib
