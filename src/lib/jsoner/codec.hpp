/*
 * Dispatches on the value's type at compile time: each Codec specialisation writes through the
 * shared JsonWriter and reads from a Node, and containers and records recurse through WriteValue
 * and ReadValue into the codec of each element or field. Reading works in place on an existing
 * value, so fields missing from the JSON keep what the target held, and an existing optional,
 * pointee or map entry is read into rather than replaced. A DecodeError thrown deep in a record or
 * map gains the key of each enclosing level as it unwinds.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/jsoner/decode_error.hpp"
#include "src/lib/jsoner/fields.hpp"
#include "src/lib/jsoner/json_writer.hpp"
#include "src/lib/jsoner/node.hpp"
#include "src/lib/jsoner/raw_json.hpp"

// Codec<T> writes a T with the JsonWriter and reads it from a parsed JSON value. Supported:
// bool, integers, floating point, texts, tempo::Instant (RFC 3339), RawJson, nlohmann::json,
// std::optional / std::shared_ptr / std::unique_ptr (null when empty), std::vector (null when
// empty, as a list that was never filled), text-keyed maps (keys in byte order; empty gives {})
// and records that list their fields (fields.hpp).
//
// Reading follows the rules of the JSON bodies the program accepts: record keys match exactly or
// else without regard to ASCII case, unknown keys are ignored, null leaves a scalar or record
// untouched and empties a list, map or pointer, and a value of the wrong JSON type fails.
namespace jsoner {

template <class T>
struct Codec;

namespace detail {

[[noreturn]] void Mismatch(const nlohmann::json& j, const char* target);
bool EqualFoldAscii(std::string_view a, std::string_view b);

// Containers and records reach the codec of their element or field type through these two, so the
// specialisation is chosen anew for each nested type.
template <class T>
void WriteValue(JsonWriter& w, const T& v) {
  Codec<T>::Write(w, v);
}

template <class T>
void ReadValue(const Node& n, T& v) {
  Codec<T>::Read(n, v);
}

}  // namespace detail

template <>
struct Codec<bool> {
  static void Write(JsonWriter& w, bool v) { w.Bool(v); }
  static void Read(const Node& n, bool& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) return;
    if (!j.is_boolean()) detail::Mismatch(j, "boolean");
    v = j.get<bool>();
  }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
  static void Write(JsonWriter& w, T v) {
    // Signed types widen to int64 and unsigned types to uint64 before writing.
    if constexpr (std::is_signed_v<T>) {
      w.Int(v);
    } else {
      w.Uint(v);
    }
  }
  // JSON 1.0 is a float, not an integer, and fails; the parser gives non-negative literals as
  // unsigned and negative ones as signed, so each path is range-checked against T separately.
  // Example: 300 into uint8_t exceeds 255 and fails, as does -1 into uint32_t.
  static void Read(const Node& n, T& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) return;
    if (!j.is_number_integer()) detail::Mismatch(j, "integer");
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        detail::Mismatch(j, "integer");
      }
      v = static_cast<T>(u);
      return;
    }
    const auto s = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) {
        detail::Mismatch(j, "integer");
      }
    } else {
      if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) {
        detail::Mismatch(j, "integer");
      }
    }
    v = static_cast<T>(s);
  }
};

template <std::floating_point T>
struct Codec<T> {
  static void Write(JsonWriter& w, T v) {
    if constexpr (std::is_same_v<T, float>) {
      w.Float(v);
    } else {
      w.Double(static_cast<double>(v));
    }
  }
  static void Read(const Node& n, T& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) return;
    if (!j.is_number()) detail::Mismatch(j, "number");
    // Any integer or float is accepted and converted to T.
    v = j.get<T>();
  }
};

template <>
struct Codec<std::string> {
  static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
  static void Read(const Node& n, std::string& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) return;
    if (!j.is_string()) detail::Mismatch(j, "string");
    v = j.get_ref<const std::string&>();
  }
};

template <>
struct Codec<std::string_view> {
  static void Write(JsonWriter& w, std::string_view v) { w.String(v); }
};

template <>
struct Codec<const char*> {
  static void Write(JsonWriter& w, const char* v) {
    if (v == nullptr) {
      w.Null();
    } else {
      w.String(v);
    }
  }
};

template <>
struct Codec<std::nullptr_t> {
  static void Write(JsonWriter& w, std::nullptr_t) { w.Null(); }
};

template <>
struct Codec<tempo::Instant> {
  static void Write(JsonWriter& w, const tempo::Instant& v) { w.Time(v); }
  static void Read(const Node& n, tempo::Instant& v);
};

template <>
struct Codec<RawJson> {
  static void Write(JsonWriter& w, const RawJson& v) { w.Raw(v.Text); }
  static void Read(const Node& n, RawJson& v) { v.Text = n.Raw(); }
};

template <>
struct Codec<nlohmann::json> {
  static void Write(JsonWriter& w, const nlohmann::json& v);
  // Copies the parsed subtree as it is, with no type check.
  static void Read(const Node& n, nlohmann::json& v) { v = n.J(); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Write(JsonWriter& w, const std::optional<T>& v) {
    if (v) {
      detail::WriteValue(w, *v);
    } else {
      w.Null();
    }
  }
  static void Read(const Node& n, std::optional<T>& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) {
      v.reset();
      return;
    }
    // An existing value is read into, so a record inside keeps the fields the JSON omits; an empty
    // one is first default-constructed.
    if (!v) v.emplace();
    detail::ReadValue(n, *v);
  }
};

template <class P>
struct PointerCodec {
  static void Write(JsonWriter& w, const P& v) {
    if (v) {
      detail::WriteValue(w, *v);
    } else {
      w.Null();
    }
  }
  static void Read(const Node& n, P& v) {
    const nlohmann::json& j = n.J();
    using T = typename P::element_type;
    if (j.is_null()) {
      v.reset();
      return;
    }
    // A pointee is created with T's default constructor only when there is none; an existing
    // pointee, which may be shared with other owners, is changed in place.
    if (!v) {
      if constexpr (std::is_same_v<P, std::shared_ptr<T>>) {
        v = std::make_shared<T>();
      } else {
        v = std::make_unique<T>();
      }
    }
    detail::ReadValue(n, *v);
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> : PointerCodec<std::shared_ptr<T>> {};
template <class T>
struct Codec<std::unique_ptr<T>> : PointerCodec<std::unique_ptr<T>> {};

template <class T>
struct Codec<std::vector<T>> {
  static void Write(JsonWriter& w, const std::vector<T>& v) {
    if (v.empty()) {
      w.Null();
      return;
    }
    w.Punct('[');
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0) w.Punct(',');
      detail::WriteValue(w, v[i]);
    }
    w.Punct(']');
  }
  static void Read(const Node& n, std::vector<T>& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_array()) detail::Mismatch(j, "array");
    // Old elements are dropped first, then each slot is default-constructed and read from its own
    // element node, so a null element leaves that slot at its default.
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) detail::ReadValue(n.Element(i, j[i]), v[i]);
  }
};

template <class M>
struct MapCodec {
  static void Write(JsonWriter& w, const M& m) {
    // Pointers to the entries are sorted instead of the entries themselves, so no key or value is
    // copied.
    std::vector<const typename M::value_type*> entries;
    entries.reserve(m.size());
    for (const auto& e : m) entries.push_back(&e);
    // A std::map with the default comparator already iterates in byte order, so only other maps
    // are sorted: {"b":1,"a":2} held in an unordered map is written as {"a":2,"b":1}.
    if constexpr (!std::is_same_v<M, std::map<std::string, typename M::mapped_type>>) {
      std::sort(entries.begin(), entries.end(),
                [](const auto* a, const auto* b) { return a->first < b->first; });
    }
    w.Punct('{');
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) w.Punct(',');
      w.String(entries[i]->first);
      w.Punct(':');
      detail::WriteValue(w, entries[i]->second);
    }
    w.Punct('}');
  }
  static void Read(const Node& n, M& m) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) {
      m.clear();
      return;
    }
    if (!j.is_object()) detail::Mismatch(j, "object");
    // The map is not cleared: entries absent from the object stay, and each named key is created
    // by operator[] if missing, then read into.
    for (const auto& [k, val] : j.items()) {
      try {
        detail::ReadValue(n.Member(k, val), m[k]);
      } catch (DecodeError& e) {
        // Adds the key to the error's path before rethrowing, so each enclosing map or record
        // prefixes its own key in turn.
        e.PrefixField(k);
        throw;
      }
    }
  }
};

// The alternative held, written as itself. Write-only: nothing reads a variant.
template <class... Ts>
struct Codec<std::variant<Ts...>> {
  static void Write(JsonWriter& w, const std::variant<Ts...>& v) {
    std::visit([&](const auto& held) { detail::WriteValue(w, held); }, v);
  }
};

template <class T>
struct Codec<std::map<std::string, T>> : MapCodec<std::map<std::string, T>> {};
template <class T>
struct Codec<std::unordered_map<std::string, T>> : MapCodec<std::unordered_map<std::string, T>> {};

template <Record T>
struct Codec<T> {
  static void Write(JsonWriter& w, const T& v) {
    w.Punct('{');
    bool first = true;
    // Every field is written, empty ones included, in the order of the field list; a comma goes
    // before each field but the first.
    std::apply(
        [&](const auto&... f) {
          ((first ? void(first = false) : w.Punct(','), w.String(f.Name), w.Punct(':'),
            detail::WriteValue(w, v.*(f.Member))),
           ...);
        },
        FieldsOf<T>());
    w.Punct('}');
  }
  static void Read(const Node& n, T& v) {
    const nlohmann::json& j = n.J();
    if (j.is_null()) return;
    if (!j.is_object()) detail::Mismatch(j, "object");
    for (const auto& [k, val] : j.items()) {
      try {
        const Node child = n.Member(k, val);
        // The folded pass runs only when no field name equals the key exactly, so key "Id" goes to
        // a field named "Id" even when another field is named "ID".
        if (!readField(k, child, v, false)) readField(k, child, v, true);
      } catch (DecodeError& e) {
        e.PrefixField(k);
        throw;
      }
    }
  }

 private:
  static bool readField(const std::string& key, const Node& val, T& v, bool fold) {
    const auto matches = [&](std::string_view k) {
      return fold ? detail::EqualFoldAscii(key, k) : key == k;
    };
    return std::apply(
        [&](const auto&... f) {
          // The || fold stops at the first matching field, so when folding makes several names
          // match, the earliest in the field list takes the value; the result tells whether any
          // field took it.
          return ((matches(f.Name) && (detail::ReadValue(val, v.*(f.Member)), true)) || ...);
        },
        FieldsOf<T>());
  }
};

}  // namespace jsoner
