/*
 * Throws text as a plain error wrapped in fault::Raised.
 */
#include "src/lib/Panic.hpp"

#include "ornavo/fault/PlainError.hpp"
#include "ornavo/fault/Raised.hpp"

namespace lib {

void Panic(const std::string& text) {
  throw fault::Raised(fault::NewPlain(text));
}

}  // namespace lib
