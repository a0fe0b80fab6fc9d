#include "src/lib/route/relation_ids.hpp"

#include <cstdint>
#include <limits>

#include "base/bytes/whole_number.hpp"

namespace route {

std::optional<std::string> StoredRelationId(std::string_view text) {
  if (text.empty()) return std::string();
  // Read as unsigned, a sign is no digit: "-1" and "+1" are refused like any other stray byte.
  const auto value = bytes::WholeNumber<std::uint64_t>(text);
  if (!value || *value > std::uint64_t{std::numeric_limits<std::int64_t>::max()}) {
    return std::nullopt;
  }
  return std::to_string(*value);
}

}  // namespace route
