#include "ornavo/goc/text.hpp"

#include <limits>
#include <ostream>
#include <stdexcept>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/node_pool.hpp"

namespace goc {

Text& Text::operator=(Text&& o) noexcept {
  if (this == &o) return *this;
  release();
  data_ = o.data_;
  size_ = o.size_;
  growth_ = o.growth_;
  owned_ = o.owned_;
  o.forget();
  return *this;
}

void Text::own(std::string_view text) {
  if (text.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("goc: a text of 4 GiB or more");
  if (text.empty()) return;  // the empty text needs no block
  char* block = static_cast<char*>(poolAllocate(text.size()));
  std::memcpy(block, text.data(), text.size());
  data_ = block;
  size_ = static_cast<std::uint32_t>(text.size());
  owned_ = true;
}

void Text::release() noexcept {
  if (owned_) poolFree(const_cast<char*>(data_), size_);
}

void Text::measure() noexcept { growth_ = escapeGrowth(view()); }

std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

}  // namespace goc
