#pragma once

#include <cstddef>
#include <string_view>

namespace goc {

// HTML escaping, split so that a text can be measured once (when a node is built) and written
// many times without looking at it again: "&" "&amp;", "'" "&#39;", "<" "&lt;", ">" "&gt;",
// '"' "&#34;"; every other byte stays as it is.

// The number of bytes escaping adds to text; zero when text needs no escaping.
std::size_t escapeGrowth(std::string_view text) noexcept;

// Writes the escaped form of text at out, which must have room for
// text.size() + escapeGrowth(text) bytes; returns the end of what was written.
char* escapeTo(char* out, std::string_view text) noexcept;

}  // namespace goc
