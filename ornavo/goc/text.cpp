/*
 * Holds Text's out-of-line parts: copying a text into a node-pool block that it then owns, and
 * writing its view to a stream.
 */
#include "ornavo/goc/text.hpp"

#include <limits>
#include <ostream>
#include <stdexcept>

#include "ornavo/goc/escaping.hpp"
#include "ornavo/goc/node_pool.hpp"

namespace goc {

void Text::own(std::string_view text) {
  // size_ is 32 bits, so a longer text throws instead of wrapping.
  if (text.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("goc: a text of 4 GiB or more");
  if (text.empty()) return;  // the empty text needs no block
  char* block = static_cast<char*>(poolAllocate(text.size()));
  std::memcpy(block, text.data(), text.size());
  data_ = block;
  size_ = static_cast<std::uint32_t>(text.size());
  owned_ = true;
}

std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

}  // namespace goc
