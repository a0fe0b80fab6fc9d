#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/table/descriptor.hpp"
#include "src/lib/to_json/to_json.hpp"

namespace serializer {

// The JSON of one kind's records for the API: members in column order, keyed by column name,
// joined by a comma alone. Relations are never written.
template <table::Descriptor E>
struct EntitySerializer {
  // The object, or an empty text and the encoder's failure (a NaN, or a time outside the years
  // 0 to 9999): never invalid JSON.
  std::pair<std::string, fault::ErrorPtr> OneToJson(const E& e) const {
    std::string out = "{";
    fault::ErrorPtr failure;
    bool first = true;
    table::ForEachColumn<E>([&](auto c) {
      if (failure) return;
      auto [member, err] = memberOf(c, e.*(c.Member));
      if (err) {
        failure = err;
        return;
      }
      if (!first) out += ',';
      first = false;
      out += member;
    });
    if (failure) return {std::string(), failure};
    out += '}';
    return {std::move(out), nullptr};
  }

  // The objects in list order; the first failure ends it with an empty text.
  std::pair<std::string, fault::ErrorPtr> SetToJson(
      const std::vector<std::shared_ptr<E>>& list) const {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto [one, err] = OneToJson(*list[i]);
      if (err) return {std::string(), err};
      if (i > 0) out += ',';
      out += one;
    }
    out += ']';
    return {std::move(out), nullptr};
  }

 private:
  template <class C, class M>
  static to_json::Member memberOf(const C& c, const M& value) {
    using table::ColumnKind;
    if constexpr (C::Kind == ColumnKind::Time) {
      return to_json::TimeField(c.Key, value);
    } else if constexpr (C::Kind == ColumnKind::Integer) {
      return to_json::IntegerField(c.Key, value);
    } else if constexpr (C::Kind == ColumnKind::Decimal) {
      return to_json::DecimalField(c.Key, value);
    } else if constexpr (C::Kind == ColumnKind::Flag) {
      return to_json::BooleanField(c.Key, value);
    } else if constexpr (C::Kind == ColumnKind::Bytes) {
      return to_json::JsonField(c.Key, value);
    } else if constexpr (C::Kind == ColumnKind::Schema) {
      // The record carries nothing of its stored JSON: always the empty one.
      return to_json::StructField(c.Key, M{});
    } else {
      return to_json::StringField(c.Key, value);
    }
  }
};

}  // namespace serializer
