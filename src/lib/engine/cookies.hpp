#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/lib/engine/cookie_spec.hpp"

namespace engine {

using CookiePair = std::pair<std::string, std::string>;

// The name/value pairs of one "Cookie" header value, in order. Pairs with an empty or invalid
// name, or a value holding bytes a cookie may not carry, are skipped; one pair of enclosing
// double quotes around a value is removed.
std::vector<CookiePair> ParseCookieHeader(std::string_view header);

// The value of the first pair named name in one "Cookie" header value, read by the same rules
// as ParseCookieHeader, as a view into header.
std::optional<std::string_view> FindCookie(std::string_view header, std::string_view name);

// The value of a "Set-Cookie" field, or nothing when the name is not a valid token. Bytes a
// cookie value or path may not carry are dropped, so no attribute can be smuggled in.
std::optional<std::string> FormatSetCookie(const CookieSpec& cookie);

// Whether text is a non-empty HTTP token (header and cookie names).
bool IsToken(std::string_view text);

}  // namespace engine
