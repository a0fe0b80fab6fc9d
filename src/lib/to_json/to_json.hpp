#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/fault/error_value.hpp"
#include "base/tempo/instant.hpp"
#include "src/lib/jsoner/encode.hpp"

// Member writers for JSON objects assembled by hand, where the key order is fixed by the caller:
// each gives `"name": value` (one blank after the colon), or an empty text and the writer's
// failure. The name is written as given, unescaped.
namespace to_json {

using Member = std::pair<std::string, fault::ErrorPtr>;

std::string key(std::string_view name);

template <class T>
Member encodeValue(std::string_view name, const T& value) {
  auto [json, err] = jsoner::TryEncode(value);
  if (err) return {std::string(), err};
  return {key(name) + json, nullptr};
}

Member StringField(std::string_view name, std::string_view text);
Member IntegerField(std::string_view name, std::int64_t value);
Member DecimalField(std::string_view name, double value);
Member BooleanField(std::string_view name, bool value);
Member TimeField(std::string_view name, const tempo::Instant& value);
// Stored JSON bytes, embedded as a JSON string holding them (not as nested JSON).
Member JsonField(std::string_view name, std::string_view raw);

// The record's JSON, embedded as a JSON string holding it, as JsonField does.
template <class T>
Member StructField(std::string_view name, const T& record) {
  auto [json, err] = jsoner::TryEncode(record);
  if (err) return {std::string(), err};
  return JsonField(name, json);
}

}  // namespace to_json
