#pragma once

#include <string>
#include <utility>

#include "base/fault/raised.hpp"

namespace goc {

// What the kit raises when calling code misuses it (an unknown icon, kind, size or widget, a
// missing options record): a bare text naming the fault.
class KitPanic : public fault::Raised {
 public:
  explicit KitPanic(std::string message) : fault::Raised(std::move(message)) {}
};

}  // namespace goc
