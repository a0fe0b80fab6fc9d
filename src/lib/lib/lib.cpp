/*
 * Raises error values as exceptions: Poe only when one is present, Panic from plain text.
 */
#include "src/lib/lib/lib.hpp"

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"

namespace lib {

void Poe(const fault::ErrorPtr& err) {
  if (err) throw fault::Raised(err);
}

void Panic(const std::string& text) {
  throw fault::Raised(fault::NewPlain(text));
}

}  // namespace lib
