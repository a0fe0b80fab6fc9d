#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/lib/dbapi/target.hpp"
#include "src/lib/jsoner/jsoner.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/sql/sql.hpp"
#include "src/lib/table/descriptor.hpp"
#include "src/lib/table/eso.hpp"

namespace table {

// The table of one entity kind: its name and columns, and the conversions between a record and
// a row. Holds no state; the JSON service serves kinds with a column stored as JSON.
template <Descriptor E>
struct Table {
  using Entity = E;
  std::shared_ptr<jsoner::Jsoner> Jsoner;

  static std::string Name() { return std::string(E::kTable); }

  static const std::vector<std::string>& Columns() {
    static const std::vector<std::string> columns = [] {
      std::vector<std::string> out;
      ForEachColumn<E>([&](auto c) { out.emplace_back(c.Key); });
      return out;
    }();
    return columns;
  }

  // The record's field names, position k naming the field stored in column k.
  static const std::vector<std::string>& Fields() {
    static const std::vector<std::string> fields = [] {
      std::vector<std::string> out;
      for (const auto& column : Columns()) out.push_back(FieldName(column));
      return out;
    }();
    return fields;
  }

  dbapi::Targets EsoToPointers(Eso<E>& eso) const {
    dbapi::Targets targets;
    targets.reserve(ColumnCount<E>());
    std::apply([&](auto&... value) { (targets.emplace_back(&value), ...); }, eso.Values);
    return targets;
  }

  // A new record from a scanned row; relations stay empty. A column stored as JSON must hold a
  // JSON object (or null): anything else raises the decoder's failure.
  std::shared_ptr<E> EsoToEntity(const Eso<E>& eso) const {
    auto entity = std::make_shared<E>();
    fill(*entity, eso, std::make_index_sequence<ColumnCount<E>()>{});
    return entity;
  }
  // The same, taking the scanned texts over instead of copying them.
  std::shared_ptr<E> EsoToEntity(Eso<E>&& eso) const {
    auto entity = std::make_shared<E>();
    fill(*entity, eso, std::make_index_sequence<ColumnCount<E>()>{});
    return entity;
  }

  // One value per column, in stored order.
  sql::Args EntityToValues(const E& entity) const {
    sql::Args values;
    values.reserve(ColumnCount<E>());
    ForEachColumn<E>([&](auto c) { values.push_back(toValue(c, entity.*(c.Member))); });
    return values;
  }

  TAVORO_FIELDS(Jsoner)

 private:
  const jsoner::Jsoner& json() const {
    static const jsoner::Jsoner fallback;
    return Jsoner ? *Jsoner : fallback;
  }

  // Copies from a const row, moves from a row handed over.
  template <class R, std::size_t... I>
  void fill(E& entity, R& eso, std::index_sequence<I...>) const {
    constexpr auto columns = E::fields();
    (fromScan(std::get<I>(columns), entity, eso.template Get<I>()), ...);
  }

  template <class C, class S>
  void fromScan(const C& c, E& entity, S& scanned) const {
    // S is const exactly when the row may not be taken over.
    constexpr bool kTake = !std::is_const_v<S>;
    auto& member = entity.*(c.Member);
    if constexpr (C::Kind == ColumnKind::Time) {
      member = scanned.Valid ? scanned.Time : tempo::Instant();
    } else if constexpr (C::Kind == ColumnKind::ForeignKey) {
      if (!scanned.Valid) {
        member.clear();
      } else if constexpr (kTake) {
        member = std::move(scanned.String);
      } else {
        member = scanned.String;
      }
    } else if constexpr (C::Kind == ColumnKind::Bytes) {
      if constexpr (kTake) {
        member = std::move(scanned.Bytes);
      } else {
        member = scanned.Bytes;
      }
    } else if constexpr (C::Kind == ColumnKind::Schema) {
      // The stored JSON only has to decode; the record carries nothing of it.
      typename C::Type decoded{};
      json().MustUnmarshal(scanned.Bytes, decoded);
      member = typename C::Type{};
    } else if constexpr (kTake) {
      member = std::move(scanned);
    } else {
      member = scanned;
    }
  }

  template <class C, class M>
  dbapi::Value toValue(const C&, const M& member) const {
    if constexpr (C::Kind == ColumnKind::Time) {
      return member;
    } else if constexpr (C::Kind == ColumnKind::ForeignKey) {
      return dbapi::NullString{member, !member.empty()};
    } else if constexpr (C::Kind == ColumnKind::Bytes) {
      return dbapi::Blob{member};
    } else if constexpr (C::Kind == ColumnKind::Schema) {
      // Always the JSON of an empty record, whatever the record holds.
      return dbapi::Blob{json().MustMarshal(typename C::Type{})};
    } else if constexpr (C::Kind == ColumnKind::Integer) {
      return static_cast<std::int64_t>(member);
    } else {
      return member;
    }
  }
};

}  // namespace table
