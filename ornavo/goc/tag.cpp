/*
 * Switches on the length first, so a name of any other size fails without a string compare.
 */
#include "ornavo/goc/tag.hpp"

namespace goc {

bool Tag::isVoidName(std::string_view n) noexcept {
  switch (n.size()) {
    case 2: return n == "br" || n == "hr";
    case 3: return n == "img";
    case 4: return n == "area" || n == "link" || n == "meta";
    case 5: return n == "image" || n == "input";
    default: return false;
  }
}

}  // namespace goc
