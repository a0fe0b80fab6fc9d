#pragma once

#include <cstdint>
#include <string>

namespace goc {

// value in fixed-point notation with exactly precision digits after the point, rounded on its
// exact binary value with ties to even; a negative precision asks for the shortest text that
// reads back the same. "NaN", "+Inf" and "-Inf" for the values that have no digits. A precision
// beyond any real use raises, so a corrupt value cannot allocate without bound.
std::string FixedDecimal(double value, std::int64_t precision);

}  // namespace goc
