#pragma once

#include "ornavo/fault/ErrorValue.hpp"

namespace lib {

// Raises the very error value when there is one (no wrapping); does nothing otherwise.
void Poe(const fault::ErrorPtr& err);

}  // namespace lib
