/*
 * Defines the typed member writers: each hands its value to encodeValue, which encodes it and puts
 * the quoted key in front.
 */
#include "src/lib/to_json/to_json.hpp"

namespace to_json {

// The key is written as a quote, the name, then a quote, colon and blank, so "id" gives "id": and
// the four added characters are reserved up front.
std::string key(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  out += '"';
  out += name;
  out += "\": ";
  return out;
}

Member StringField(std::string_view name, std::string_view text) {
  return encodeValue(name, text);
}

Member IntegerField(std::string_view name, std::int64_t value) {
  return encodeValue(name, value);
}

Member DecimalField(std::string_view name, double value) {
  return encodeValue(name, value);
}

Member BooleanField(std::string_view name, bool value) {
  return encodeValue(name, value);
}

Member TimeField(std::string_view name, const tempo::Instant& value) {
  return encodeValue(name, value);
}

// The raw bytes take the same string_view path as StringField, so they come out as an encoded JSON
// string.
Member JsonField(std::string_view name, std::string_view raw) {
  return encodeValue(name, raw);
}

}  // namespace to_json
