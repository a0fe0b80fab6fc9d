#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "src/lib/reflect/fields.hpp"
#include "src/lib/relationer/relation.hpp"
#include "src/lib/table/column_kind.hpp"
#include "src/lib/table/descriptor.hpp"

namespace route {

// A relation id as the database keeps it: empty for no relation, else a whole decimal number of
// digits only that fits a signed 64-bit integer, written without leading zeros ("01" is "1");
// none for any other text. The id columns have integer affinity, so SQLite itself would read
// "1e3" as 1000, " 1" as 1 and keep "abc" as text: an answer that repeated the posted text would
// then name another row than the one stored, or none.
std::optional<std::string> StoredRelationId(std::string_view text);

namespace detail {

// The column of E's foreign key held in member; empty when no foreign key holds it.
template <table::Descriptor E>
constexpr std::string_view ForeignKeyColumn(std::string E::*member) {
  std::string_view key;
  table::ForEachColumn<E>([&](auto c) {
    if constexpr (decltype(c)::Kind == table::ColumnKind::ForeignKey) {
      if (c.Member == member) key = c.Key;
    }
  });
  return key;
}

// The form's field keyed like the foreign key of the relation, in its stored form; false when
// it holds no id.
template <table::Descriptor E, class Form, class R>
bool StoreRelationId(const R& relation, Form& form) {
  if constexpr (R::kHasMany) {
    return true;
  } else {
    const std::string_view key = ForeignKeyColumn<E>(relation.Key);
    bool ok = true;
    reflect::ForEachField<Form>([&](auto field) {
      if constexpr (std::is_same_v<typename decltype(field)::Type, std::string>) {
        if (key.empty() || field.Name != key) return;
        std::string& id = form.*(field.Member);
        if (auto stored = StoredRelationId(id)) {
          id = std::move(*stored);
        } else {
          ok = false;
        }
      }
    });
    return ok;
  }
}

}  // namespace detail

// Writes every relation id of a form for E (the fields keyed like the foreign keys through which
// E::relations() reach another record) in its stored form. False when one of them is no id; the
// form must then not be used.
template <table::Descriptor E, class Form>
bool StoreRelationIds(Form& form) {
  return std::apply(
      [&](const auto&... relation) { return (detail::StoreRelationId<E>(relation, form) && ...); },
      relationer::RelationsOf<E>());
}

}  // namespace route
