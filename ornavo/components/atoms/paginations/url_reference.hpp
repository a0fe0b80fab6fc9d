#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components::atoms::paginations {

// A URL reference taken apart the way browsers and servers read one (scheme, user info, host,
// path, query, fragment; any may be absent) so that its query can be replaced and the rest
// written back as it came, re-escaped only where the text as given is not a valid encoding.
struct UrlReference {
  // Decoded query: keys with their values in order; the map keeps keys in byte order.
  using Query = std::map<std::string, std::vector<std::string>>;

  std::string Scheme;  // lower-cased
  std::string Opaque;  // the rest of "scheme:rest" when rest does not start with "/"
  bool HasUser = false;
  std::string Username;
  bool HasPassword = false;
  std::string Password;
  std::string Host;  // decoded
  bool OmitHost = false;
  std::string RawPath;  // as given (valid percent escapes)
  std::string RawQuery;
  bool HasFragment = false;
  std::string RawFragment;  // as given (valid percent escapes)

  // Empty when the text is not a URL reference (control characters, bad percent escapes,
  // a bad port or host, a colon in the first segment of a relative path, ...).
  static std::optional<UrlReference> Parse(std::string_view text);

  std::string String() const;
  // What String() writes before the query's "?", and after the query (the fragment).
  std::string Head() const;
  std::string Tail() const;

  // Pairs that cannot be decoded (a bad percent escape, a semicolon) are dropped.
  static Query ParseQuery(std::string_view rawQuery);
  // Keys in byte order, values of one key in their order, form-encoded.
  static std::string EncodeQuery(const Query& query);
};

}  // namespace components::atoms::paginations
