#include "src/lib/engine/cookies.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "src/lib/engine/http_date.hpp"

namespace engine {

namespace {

bool TokenByte(unsigned char c) {
  static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
  return c > 0x20 && c < 0x7f && kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
}

bool CookieValueByte(unsigned char c) {
  return c >= 0x20 && c < 0x7f && c != '"' && c != ';' && c != '\\';
}
bool CookiePathByte(unsigned char c) {
  return c >= 0x20 && c < 0x7f && c != ';';
}
bool DomainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <class Keep>
std::string Filtered(std::string_view text, Keep keep) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [&](char c) { return keep(static_cast<unsigned char>(c)); });
  return out;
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
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return TokenByte(static_cast<unsigned char>(c));
  });
}

std::vector<CookiePair> ParseCookieHeader(std::string_view header) {
  std::vector<CookiePair> out;
  while (!header.empty()) {
    const std::size_t semi = header.find(';');
    const std::string_view part = Trim(header.substr(0, semi));
    header = semi == std::string_view::npos ? std::string_view() : header.substr(semi + 1);
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    const std::string_view name = Trim(part.substr(0, eq));
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
    if (!IsToken(name)) continue;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    if (!std::all_of(value.begin(), value.end(),
                     [](char c) { return CookieValueByte(static_cast<unsigned char>(c)); })) {
      continue;
    }
    out.emplace_back(std::string(name), std::string(value));
  }
  return out;
}

std::optional<std::string> FormatSetCookie(const CookieSpec& cookie) {
  if (!IsToken(cookie.name)) return std::nullopt;
  std::string value = Filtered(cookie.value, CookieValueByte);
  if (value.find_first_of(" ,") != std::string::npos) value = '"' + value + '"';
  std::string out = cookie.name + "=" + value;
  if (const std::string path = Filtered(cookie.path, CookiePathByte); !path.empty()) {
    out += "; Path=" + path;
  }
  if (!cookie.domain.empty() && std::all_of(cookie.domain.begin(), cookie.domain.end(), [](char c) {
        return DomainByte(static_cast<unsigned char>(c));
      })) {
    out += "; Domain=" + cookie.domain;
  }
  if (cookie.expires)
    out += "; Expires=" + HttpDate(std::chrono::system_clock::to_time_t(*cookie.expires));
  if (cookie.maxAge > 0) {
    out += "; Max-Age=" + std::to_string(cookie.maxAge);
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
