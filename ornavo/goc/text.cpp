#include "ornavo/goc/text.hpp"

#include <ostream>

#include "ornavo/goc/escaping.hpp"

namespace goc {

Text& Text::operator=(Text&& o) noexcept {
  if (this == &o) return *this;
  if (o.owned_) {
    if (owned_) {
      own_ = std::move(o.own_);
    } else {
      new (&own_) std::string(std::move(o.own_));
    }
  } else {
    if (owned_) own_.~basic_string();
    lit_ = o.lit_;
  }
  owned_ = o.owned_;
  growth_ = o.growth_;
  return *this;
}

void Text::measure() noexcept { growth_ = escapeGrowth(view()); }

std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

}  // namespace goc
