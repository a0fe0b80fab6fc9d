#include "src/lib/route/relation_ids.hpp"

#include <algorithm>
#include <cstdint>

#include "base/bytes/whole_number.hpp"

namespace route {

std::optional<std::string> StoredRelationId(std::string_view text) {
  if (text.empty()) return std::string();
  // Digits only: the reader of numbers would also take a sign.
  if (!std::all_of(text.begin(), text.end(), [](char b) { return b >= '0' && b <= '9'; })) {
    return std::nullopt;
  }
  const auto value = bytes::WholeNumber<std::int64_t>(text);
  if (!value) return std::nullopt;
  return std::to_string(*value);
}

}  // namespace route
