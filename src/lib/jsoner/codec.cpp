/*
 * Holds the out-of-line parts of the JSON codec: the type-mismatch error that every reader raises,
 * the ASCII case fold used to match record keys, reading a time from RFC 3339 text, and writing a
 * parsed JSON tree back through the writer so it follows the same escaping and number rules as
 * typed values.
 */
#include "src/lib/jsoner/codec.hpp"

#include "base/tempo/layouts.hpp"
#include "src/lib/jsoner/encode_error.hpp"

namespace jsoner {
namespace detail {

// Builds a message such as "json: cannot unmarshal number 3.5 into a value of type integer"; only
// numbers carry their own text.
void Mismatch(const nlohmann::json& j, const char* target) {
  std::string why = "json: cannot unmarshal ";
  why += j.type_name();
  if (j.is_number()) {
    why += ' ';
    why += j.dump();
  }
  why += " into a value of type ";
  why += target;
  throw DecodeError(why);
}

// Only A to Z are folded, so "ID" matches "id", but bytes outside ASCII must be identical.
bool EqualFoldAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace detail

void Codec<tempo::Instant>::Read(const Node& n, tempo::Instant& v) {
  const nlohmann::json& j = n.J();
  // Null leaves the time as it was, like the other scalar readers.
  if (j.is_null()) return;
  if (!j.is_string()) detail::Mismatch(j, "time");
  const tempo::Parsed p = tempo::ParseRFC3339(j.get_ref<const std::string&>());
  if (!p.Ok()) throw DecodeError(p.Error);
  v = p.Value;
}

void Codec<nlohmann::json>::Write(JsonWriter& w, const nlohmann::json& v) {
  using T = nlohmann::json::value_t;
  switch (v.type()) {
    case T::null:
      w.Null();
      return;
    case T::boolean:
      w.Bool(v.get<bool>());
      return;
    case T::number_integer:
      w.Int(v.get<std::int64_t>());
      return;
    case T::number_unsigned:
      w.Uint(v.get<std::uint64_t>());
      return;
    case T::number_float:
      w.Double(v.get<double>());
      return;
    case T::string:
      w.String(v.get_ref<const std::string&>());
      return;
    case T::array: {
      w.Punct('[');
      bool first = true;
      for (const auto& e : v) {
        if (!first) w.Punct(',');
        first = false;
        Write(w, e);
      }
      w.Punct(']');
      return;
    }
    case T::object: {
      w.Punct('{');
      bool first = true;
      for (const auto& [k, e] : v.items()) {
        if (!first) w.Punct(',');
        first = false;
        w.String(k);
        w.Punct(':');
        Write(w, e);
      }
      w.Punct('}');
      return;
    }
    // Any other kind, such as binary data, has no JSON form and fails.
    default:
      throw EncodeError(std::string("json: unsupported value of type ") + v.type_name());
  }
}

}  // namespace jsoner
