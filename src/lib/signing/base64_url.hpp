#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace signing {

// URL-safe base64 without padding: the alphabet of signed cookie values and token segments.
std::string Base64UrlEncode(std::string_view bytes);
// The same encoding appended to out (a token built in one text).
void Base64UrlAppend(std::string& out, std::string_view bytes);

// Only the canonical form is accepted (no padding, no stray characters, unused low bits zero),
// so every byte sequence has exactly one encoding and a signed text cannot be varied.
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace signing
