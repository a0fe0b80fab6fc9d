#include "src/lib/engine/redaction.hpp"

#include <algorithm>
#include <cctype>

#include "src/lib/engine/url_encoding.hpp"
#include "src/lib/engine/ascii_lower.hpp"

namespace engine {

namespace {

bool containsFolded(std::string_view text, std::string_view word) {
  return AsciiLower(text).find(word) != std::string::npos;
}

}  // namespace

bool IsSecretKey(std::string_view key) {
  const std::string folded = AsciiLower(key);
  for (const std::string_view word : {"password", "passwd", "secret", "token", "jwt"}) {
    if (folded.find(word) != std::string::npos) return true;
  }
  return false;
}

bool IsSecretQueryKey(std::string_view key) {
  return key == "token" || IsSecretKey(key);
}

bool IsSecretHeader(std::string_view name) {
  // Authorization and Proxy-Authorization, Cookie and Set-Cookie, and API keys.
  return containsFolded(name, "authorization") || containsFolded(name, "cookie") ||
         containsFolded(name, "api-key");
}

std::string RedactedQuery(std::string_view rawQuery) {
  std::string out;
  out.reserve(rawQuery.size());
  bool first = true;
  while (true) {
    const std::size_t amp = rawQuery.find('&');
    const std::string_view pair = rawQuery.substr(0, amp);
    if (!first) out += '&';
    first = false;
    const std::size_t eq = pair.find('=');
    // A key is judged as the server reads it, so an escaped spelling hides nothing; a key that
    // does not decode is judged as sent.
    const std::string_view rawKey = pair.substr(0, eq);
    const std::string key = PercentDecode(rawKey, true).value_or(std::string(rawKey));
    if (eq != std::string_view::npos && IsSecretQueryKey(key)) {
      out.append(pair.substr(0, eq + 1)).append(kRedacted);
    } else {
      out.append(pair);
    }
    if (amp == std::string_view::npos) break;
    rawQuery.remove_prefix(amp + 1);
  }
  return out;
}

std::string RedactedTarget(std::string_view path, std::string_view rawQuery) {
  std::string out(path);
  if (!rawQuery.empty()) out.append("?").append(RedactedQuery(rawQuery));
  return out;
}

}  // namespace engine
