/*
 * Reads the request's per-request text values from a context by their shared key constants.
 */
#include "src/lib/contexter/contexter.hpp"

#include <any>

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/error/error.hpp"

namespace contexter {

std::string Contexter::MayGetText(const ctx::Context& c, std::string_view key) {
  const std::any* value = c.Value(key);
  // A missing key and an empty std::any both read as "".
  if (value == nullptr || !value->has_value()) return "";
  if (const auto* text = std::any_cast<std::string>(value)) return *text;
  // A value of any other type raises instead of returning, so this path yields no text.
  erro::P("request key " + std::string(key) + " does not hold a text");
}

std::string Contexter::MayGetUid(const ctx::Context& c) const {
  return MayGetText(c, ctx::kUidKey);
}

std::string Contexter::MayGetIdentityUid(const ctx::Context& c) const {
  return MayGetText(c, ctx::kIdentityUidKey);
}

}  // namespace contexter
