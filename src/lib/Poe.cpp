/*
 * Throws a non-null error as fault::Raised; null just returns.
 */
#include "src/lib/Poe.hpp"

#include "ornavo/fault/Raised.hpp"

namespace lib {

void Poe(const fault::ErrorPtr& err) {
  if (err) throw fault::Raised(err);
}

}  // namespace lib
