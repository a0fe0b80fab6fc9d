#include "ornavo/goc/text.hpp"

#include <ostream>

#include "ornavo/goc/escaping.hpp"

namespace goc {

void Text::measure() noexcept { growth_ = escapeGrowth(view()); }

std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

}  // namespace goc
