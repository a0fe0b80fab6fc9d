#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/lib/engine/values.hpp"

namespace engine {

// Percent-decodes text; with plusAsSpace a "+" reads as a blank (query and form encoding).
// A "%" not followed by two hex digits makes the whole text malformed: nothing is returned.
std::optional<std::string> PercentDecode(std::string_view text, bool plusAsSpace);

// Like PercentDecode without plus handling, but a malformed escape is kept as it stands, the
// way request paths are decoded.
std::string DecodePathLenient(std::string_view text);

// Splits a query string or url-encoded body at "&" and then at the first "=", and only then
// decodes each key and value, so an encoded "&" or "=" stays inside its value. Pairs whose
// escapes are malformed are skipped; the result tells whether every pair was well formed.
bool ParseUrlEncoded(std::string_view raw, Values& out);

// Encodes text for a query value or a cookie: letters, digits and "-_.~" stay, a blank becomes
// "+", every other byte "%XX".
std::string QueryEscape(std::string_view text);

}  // namespace engine
