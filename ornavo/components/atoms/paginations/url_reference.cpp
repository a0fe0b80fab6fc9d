/*
 * Parses and rewrites URL references for the pagination links. Parse splits the text into
 * fragment, scheme, query, authority and path, and checks a part by trying to unescape it. The
 * path, query and fragment are kept as raw text. Head and Tail write everything but the query
 * back, re-escaping raw parts only when they are not already a valid encoding, so a new query can
 * be spliced between them. ParseQuery and EncodeQuery convert between raw query text and a sorted
 * map, using form encoding where a space becomes "+".
 */
#include "ornavo/components/atoms/paginations/url_reference.hpp"

#include <cstddef>

#include "base/bytes/hex_digit.hpp"

namespace components::atoms::paginations {

namespace {

enum class Part { Path, Host, UserPassword, QueryComponent, Fragment };

bool isAlnum(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHex(unsigned char c) { return bytes::HexDigit(static_cast<char>(c)) >= 0; }

unsigned char unhex(unsigned char c) {
  return static_cast<unsigned char>(bytes::HexDigit(static_cast<char>(c)));
}

bool isOneOf(unsigned char c, std::string_view set) {
  return set.find(static_cast<char>(c)) != std::string_view::npos;
}

// Which bytes a part must carry percent-escaped (RFC 3986, with the allowances that servers
// and browsers make in practice).
bool shouldEscape(unsigned char c, Part part) {
  // Unreserved bytes are never escaped in any part.
  if (isAlnum(c) || isOneOf(c, "-_.~")) return false;
  // Sub-delimiters, the port colon, IPv6 brackets and the few bytes a host may carry as is.
  if (part == Part::Host && isOneOf(c, "!$&'()*+,;=:[]<>\"")) return false;
  // Of the reserved bytes, a path escapes only "?", user info escapes "@", "/", "?" and ":", a
  // query escapes all of them and a fragment none; a host reaches here only with "/", "?" or "@",
  // which it escapes.
  if (isOneOf(c, "$&+,/:;=?@")) {
    switch (part) {
      case Part::Path:
        return c == '?';
      case Part::UserPassword:
        return isOneOf(c, "@/?:");
      case Part::QueryComponent:
        return true;
      case Part::Fragment:
        return false;
      case Part::Host:
        return true;
    }
  }
  // Every other byte, space and non-ASCII included, is escaped, except "!", "(", ")" and "*" in a
  // fragment.
  return !(part == Part::Fragment && isOneOf(c, "!()*"));
}

std::string escape(std::string_view s, Part part) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    // Example: escape("a/b?c d", Path) gives "a/b%3Fc%20d"; in a query the space would become "+"
    // instead.
    if (!shouldEscape(c, part)) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ' && part == Part::QueryComponent) {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::optional<std::string> unescape(std::string_view s, Part part) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    if (c == '%') {
      // An escape needs two bytes after the "%": "%4" at the end, or a non-hex digit, fails the
      // whole text.
      if (i + 2 >= s.size()) return std::nullopt;
      unsigned char h = s[i + 1], l = s[i + 2];
      if (!isHex(h) || !isHex(l)) return std::nullopt;
      // A host may escape only non-ASCII bytes (and "%25", the zone separator).
      if (part == Part::Host && unhex(h) < 8 && s.substr(i, 3) != "%25") return std::nullopt;
      out.push_back(static_cast<char>(unhex(h) << 4 | unhex(l)));
      i += 3;
      continue;
    }
    // A raw ASCII byte that a host would have to escape, such as "/" or a space, makes the host
    // invalid; raw non-ASCII bytes pass.
    if (part == Part::Host && c < 0x80 && shouldEscape(c, part)) return std::nullopt;
    out.push_back(c == '+' && part == Part::QueryComponent ? ' ' : static_cast<char>(c));
    ++i;
  }
  return out;
}

bool validEncoded(std::string_view s, Part part) {
  for (unsigned char c : s)
    if (!isOneOf(c, "!$&'()*+,;=:@[]%") && shouldEscape(c, part)) return false;
  return true;
}

// The raw text when it is a valid encoding, else its decoded form escaped again.
std::string reescape(const std::string& raw, Part part) {
  // Valid text comes back untouched; otherwise it is decoded and escaped again, or, when it cannot
  // be decoded, the raw text itself is escaped.
  if (validEncoded(raw, part)) return raw;
  return escape(unescape(raw, part).value_or(raw), part);
}

bool hasControlByte(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

bool validOptionalPort(std::string_view port) {
  // An empty port and a lone ":" are both accepted.
  if (port.empty()) return true;
  if (port[0] != ':') return false;
  for (unsigned char c : port.substr(1))
    if (c < '0' || c > '9') return false;
  return true;
}

bool validUserinfo(std::string_view s) {
  static constexpr std::string_view kAllowed = "-._:~!$&'()*+,;=%@";
  for (unsigned char c : s)
    if (!isAlnum(c) && kAllowed.find(static_cast<char>(c)) == std::string_view::npos) return false;
  return true;
}

std::optional<std::string> parseHost(std::string_view host) {
  // A bracketed host may hold colons, so the port is looked for only after the last "]"; without a
  // "]" the host is rejected.
  if (!host.empty() && host[0] == '[') {
    std::size_t close = host.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    if (!validOptionalPort(host.substr(close + 1))) return std::nullopt;
  } else if (std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    if (!validOptionalPort(host.substr(colon))) return std::nullopt;
  }
  return unescape(host, Part::Host);
}

bool parseAuthority(std::string_view authority, UrlReference& url) {
  // The last "@" ends the user info, so in "a@b@host" the user info is "a@b", which validUserinfo
  // allows.
  std::size_t at = authority.rfind('@');
  auto host = parseHost(at == std::string_view::npos ? authority : authority.substr(at + 1));
  if (!host) return false;
  url.Host = std::move(*host);
  if (at == std::string_view::npos) return true;
  std::string_view userinfo = authority.substr(0, at);
  if (!validUserinfo(userinfo)) return false;
  // Only the first ":" splits user from password; later colons stay in the password.
  std::size_t colon = userinfo.find(':');
  auto user = unescape(userinfo.substr(0, colon), Part::UserPassword);
  if (!user) return false;
  url.HasUser = true;
  url.Username = std::move(*user);
  if (colon != std::string_view::npos) {
    auto password = unescape(userinfo.substr(colon + 1), Part::UserPassword);
    if (!password) return false;
    url.HasPassword = true;
    url.Password = std::move(*password);
  }
  return true;
}

// Splits a leading "scheme:" off; false when the text starts with ":".
bool splitScheme(std::string_view& rest, std::string& scheme) {
  for (std::size_t i = 0; i < rest.size(); ++i) {
    unsigned char c = rest[i];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) continue;
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
      if (i == 0) return true;
      continue;
    }
    if (c == ':') {
      if (i == 0) return false;
      for (unsigned char s : rest.substr(0, i))
        scheme.push_back(static_cast<char>(s >= 'A' && s <= 'Z' ? s + ('a' - 'A') : s));
      rest.remove_prefix(i + 1);
    }
    return true;
  }
  return true;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<UrlReference> UrlReference::Parse(std::string_view text) {
  UrlReference url;
  std::string_view rest = text;
  // Everything after the first "#" is the fragment, further "#" bytes included; it is kept raw but
  // must decode.
  if (std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
    url.HasFragment = true;
    url.RawFragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
    if (!unescape(url.RawFragment, Part::Fragment)) return std::nullopt;
  }
  // Control bytes are checked only before the "#", and this check covers the query as well.
  if (hasControlByte(rest)) return std::nullopt;
  if (rest == "*") {
    url.RawPath = "*";
    return url;
  }
  if (!splitScheme(rest, url.Scheme)) return std::nullopt;
  if (std::size_t q = rest.find('?'); q != std::string_view::npos) {
    url.RawQuery = std::string(rest.substr(q + 1));
    rest = rest.substr(0, q);
  }
  // With a scheme and no leading "/", the rest is opaque, as in "mailto:a@b".
  if (!startsWith(rest, "/")) {
    if (!url.Scheme.empty()) {
      url.Opaque = std::string(rest);
      return url;
    }
    // Without a scheme, a colon in the first segment, as in "1a:b", would read as a scheme, so the
    // text is rejected.
    if (rest.substr(0, rest.find('/')).find(':') != std::string_view::npos) return std::nullopt;
  }
  // A "//" starts an authority, except that "///x" with no scheme stays a path.
  if ((!url.Scheme.empty() || !startsWith(rest, "///")) && startsWith(rest, "//")) {
    std::string_view authority = rest.substr(2);
    std::size_t slash = authority.find('/');
    // The path is whatever follows the authority's first "/", possibly empty.
    rest = slash == std::string_view::npos ? std::string_view() : authority.substr(slash);
    if (!parseAuthority(authority.substr(0, slash), url)) return std::nullopt;
  } else if (!url.Scheme.empty() && startsWith(rest, "/")) {
    // For "file:/x" there is a scheme but no authority; OmitHost lets Head write it back without
    // "//".
    url.OmitHost = true;
  }
  // The path must decode but is stored as given.
  if (!unescape(rest, Part::Path)) return std::nullopt;
  url.RawPath = std::string(rest);
  return url;
}

std::string UrlReference::String() const {
  std::string out = Head();
  if (!RawQuery.empty()) out += "?" + RawQuery;
  out += Tail();
  return out;
}

std::string UrlReference::Head() const {
  std::string out;
  if (!Scheme.empty()) out += Scheme + ":";
  if (!Opaque.empty()) return out + Opaque;
  // An authority is written when there is a scheme, a host or a user, unless host and user are
  // absent and OmitHost is set.
  if (!Scheme.empty() || !Host.empty() || HasUser) {
    if (!(OmitHost && Host.empty() && !HasUser)) {
      // The "//" is left out when host, path and user are all empty, so "http:" alone stays
      // "http:".
      if (!Host.empty() || !RawPath.empty() || HasUser) out += "//";
      if (HasUser) {
        out += escape(Username, Part::UserPassword);
        if (HasPassword) out += ":" + escape(Password, Part::UserPassword);
        out += "@";
      }
      out += escape(Host, Part::Host);
    }
  }
  std::string path = RawPath == "*" ? RawPath : reescape(RawPath, Part::Path);
  // A path that does not start with "/" needs a "/" between it and a host.
  if (!path.empty() && path[0] != '/' && !Host.empty()) out += "/";
  // A first segment holding a colon would read as a scheme.
  if (out.empty() && path.substr(0, path.find('/')).find(':') != std::string::npos) out += "./";
  out += path;
  return out;
}

std::string UrlReference::Tail() const {
  // An empty fragment is dropped, so "x#" is written back as "x".
  if (HasFragment && !RawFragment.empty()) return "#" + reescape(RawFragment, Part::Fragment);
  return {};
}

UrlReference::Query UrlReference::ParseQuery(std::string_view rawQuery) {
  Query query;
  while (!rawQuery.empty()) {
    std::size_t amp = rawQuery.find('&');
    std::string_view pair = rawQuery.substr(0, amp);
    rawQuery = amp == std::string_view::npos ? std::string_view() : rawQuery.substr(amp + 1);
    // Empty pairs, as in "a=1&&b=2", and any pair holding ";" are skipped.
    if (pair.empty() || pair.find(';') != std::string_view::npos) continue;
    std::size_t eq = pair.find('=');
    auto key = unescape(pair.substr(0, eq), Part::QueryComponent);
    // A key without "=" gets an empty value: "flag" becomes {"flag": [""]}.
    auto value = unescape(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1),
                          Part::QueryComponent);
    if (!key || !value) continue;
    // Repeated keys collect their values in the order they appear.
    query[std::move(*key)].push_back(std::move(*value));
  }
  return query;
}

std::string UrlReference::EncodeQuery(const Query& query) {
  std::string out;
  // Each value writes its own "key=value", and a key with no values writes nothing: {"q": ["a b",
  // "c"]} gives "q=a+b&q=c".
  for (const auto& [key, values] : query) {
    std::string escapedKey = escape(key, Part::QueryComponent);
    for (const auto& value : values) {
      if (!out.empty()) out += '&';
      out += escapedKey + "=" + escape(value, Part::QueryComponent);
    }
  }
  return out;
}

}  // namespace components::atoms::paginations
