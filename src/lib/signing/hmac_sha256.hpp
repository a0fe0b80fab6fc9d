#pragma once

#include <string>
#include <string_view>

namespace signing {

// The 32 raw bytes of HMAC-SHA-256 of data under key (a key of any length, also empty).
std::string HmacSha256(std::string_view key, std::string_view data);

// Whether a and b hold the same bytes, in time that depends on neither their contents nor where
// they differ: both sides are hashed first, so even a length mismatch is not told early.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace signing
