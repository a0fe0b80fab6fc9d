/*
 * Parses "Cookie" header values and writes "Set-Cookie" field values. The byte classes for tokens,
 * cookie values, paths and domains are built at compile time into ByteSet tables, so each check is
 * one lookup per byte. NextCookie walks a header one ";"-separated pair at a time and skips
 * malformed pairs; ParseCookieHeader collects every pair and FindCookie stops at the first match,
 * returning a view into the header. FormatSetCookie drops bytes a value or path may not carry and
 * leaves out a domain holding any other byte.
 */
#include "src/lib/engine/cookies.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/bytes/byte_set.hpp"

#include "src/lib/engine/http_date.hpp"

namespace engine {

namespace {

constexpr bool TokenByte(unsigned char c) {
  constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
  return c > 0x20 && c < 0x7f && kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
}

constexpr bool CookieValueByte(unsigned char c) {
  // The blank and the comma are allowed here; FormatSetCookie wraps a value holding either in
  // double quotes.
  return c >= 0x20 && c < 0x7f && c != '"' && c != ';' && c != '\\';
}
constexpr bool CookiePathByte(unsigned char c) {
  return c >= 0x20 && c < 0x7f && c != ';';
}
constexpr bool DomainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

// A token cookie of a few hundred bytes is scanned on every request that reads or writes it.
using bytes::AllIn;
using bytes::AnyIn;
using bytes::ByteSet;
using bytes::MakeByteSet;

constexpr ByteSet kTokenBytes = MakeByteSet(TokenByte);
constexpr ByteSet kCookieValueBytes = MakeByteSet(CookieValueByte);
constexpr ByteSet kCookiePathBytes = MakeByteSet(CookiePathByte);
constexpr ByteSet kDomainBytes = MakeByteSet(DomainByte);

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void AppendFiltered(std::string& out, std::string_view text, const ByteSet& keep) {
  // Fast path appends the whole text; otherwise bytes outside keep are dropped one by one, so the
  // path "/a;b" is written as "/ab".
  if (AllIn(text, keep)) {
    out += text;
    return;
  }
  for (const char c : text) {
    if (bytes::In(keep, c)) out += c;
  }
}

std::string_view SameSiteText(SameSite sameSite) {
  switch (sameSite) {
    case SameSite::Lax:
      return "Lax";
    case SameSite::Strict:
      return "Strict";
    case SameSite::None:
      return "None";
    case SameSite::Unset:
      break;
  }
  return "";
}

}  // namespace

bool IsToken(std::string_view text) {
  return !text.empty() && AllIn(text, kTokenBytes);
}

namespace {

// The next well-formed pair of a "Cookie" header value, consuming header up to and including
// it; nothing once header holds no more.
std::optional<std::pair<std::string_view, std::string_view>> NextCookie(std::string_view& header) {
  while (!header.empty()) {
    const std::size_t semi = header.find(';');
    // Only the whole pair is trimmed, so "a= 1" keeps the value " 1", whose blank is a valid value
    // byte.
    const std::string_view part = Trim(header.substr(0, semi));
    header = semi == std::string_view::npos ? std::string_view() : header.substr(semi + 1);
    // Empty segments, as in "a=1;;b=2", are skipped.
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    const std::string_view name = Trim(part.substr(0, eq));
    // A part without "=" reads as a name with an empty value: "flag" gives ("flag", "").
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
    if (!IsToken(name)) continue;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      // One enclosing pair of double quotes is removed; a lone quote stays in the value and fails
      // the byte check below.
      value = value.substr(1, value.size() - 2);
    }
    // A pair with a bad byte is skipped and the scan goes on with the next one.
    if (!AllIn(value, kCookieValueBytes)) continue;
    return std::pair{name, value};
  }
  return std::nullopt;
}

}  // namespace

std::vector<CookiePair> ParseCookieHeader(std::string_view header) {
  std::vector<CookiePair> out;
  while (const auto pair = NextCookie(header)) {
    out.emplace_back(std::string(pair->first), std::string(pair->second));
  }
  return out;
}

std::optional<std::string_view> FindCookie(std::string_view header, std::string_view name) {
  while (const auto pair = NextCookie(header)) {
    if (pair->first == name) return pair->second;
  }
  return std::nullopt;
}

std::optional<std::string> FormatSetCookie(const CookieSpec& cookie) {
  if (!IsToken(cookie.name)) return std::nullopt;
  // Written into one text reserved up front: a refreshed login writes this field every time.
  std::string out;
  out.reserve(cookie.name.size() + cookie.value.size() + cookie.path.size() +
              cookie.domain.size() + 96);
  out += cookie.name;
  out += '=';
  // Blanks and commas are cookie value bytes, so the kept value holds one exactly when the
  // given one does.
  const bool quoted = cookie.value.find_first_of(" ,") != std::string::npos;
  if (quoted) out += '"';
  AppendFiltered(out, cookie.value, kCookieValueBytes);
  if (quoted) out += '"';
  // The path is written only when at least one byte of it is allowed, so an empty path writes no
  // Path attribute.
  if (AnyIn(cookie.path, kCookiePathBytes)) {
    out += "; Path=";
    AppendFiltered(out, cookie.path, kCookiePathBytes);
  }
  // Unlike value and path, a domain with any other byte is left out entirely rather than filtered.
  if (!cookie.domain.empty() && AllIn(cookie.domain, kDomainBytes)) {
    out += "; Domain=";
    out += cookie.domain;
  }
  if (cookie.expires) {
    out += "; Expires=";
    out += HttpDate(std::chrono::system_clock::to_time_t(*cookie.expires));
  }
  if (cookie.maxAge > 0) {
    out += "; Max-Age=";
    out += std::to_string(cookie.maxAge);
  } else if (cookie.maxAge < 0) {
    out += "; Max-Age=0";
  }
  if (cookie.httpOnly) out += "; HttpOnly";
  if (cookie.secure) out += "; Secure";
  if (cookie.sameSite != SameSite::Unset) {
    out += "; SameSite=";
    out += SameSiteText(cookie.sameSite);
  }
  return out;
}

}  // namespace engine
