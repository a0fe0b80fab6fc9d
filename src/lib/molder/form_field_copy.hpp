#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/tempo/instant.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/descriptor.hpp"

// How a form record's field meets the entity field of the same key: the form keys are the
// entity's column keys, so one walk over both lists serves every form of every kind.
namespace molder {

// The entity's view of a form value: raw JSON is stored as its text, anything else as it is.
template <class V>
const auto& EntityValue(const V& value) {
  if constexpr (std::is_same_v<V, jsoner::RawJson>) {
    return value.Text;
  } else {
    return value;
  }
}

// Stores an entity value in a form field: text into raw JSON, anything else as it is.
template <class V, class S>
void SetFormValue(V& field, const S& stored) {
  if constexpr (std::is_same_v<V, jsoner::RawJson>) {
    field.Text = stored;
  } else {
    field = stored;
  }
}

// Whether a stored value differs from a posted one: texts byte for byte, points in time by
// moment and zone, numbers by value (a value that is not a number always differs).
template <class V>
bool Differs(const V& stored, const V& posted) {
  if constexpr (std::is_same_v<V, tempo::Instant>) {
    return !stored.Identical(posted);
  } else if constexpr (std::is_floating_point_v<V>) {
    return !(stored == posted);
  } else {
    return stored != posted;
  }
}

// Calls f(formField, entityColumn) for every field of Form whose key is a column of E, in the
// form's order; the id only when asked. Fields without a column (a form-only flag) are skipped.
template <class Form, table::Descriptor E, class F>
void ForEachMoldedField(F&& f, bool withId = false) {
  reflect::ForEachField<Form>([&](auto field) {
    using Posted = std::remove_cvref_t<decltype(EntityValue(std::declval<typename decltype(field)::Type>()))>;
    table::ForEachColumn<E>([&](auto column) {
      using Stored = typename decltype(column)::Type;
      if constexpr (std::is_same_v<Posted, Stored>) {
        if (std::string_view(column.Key) == field.Name && (withId || field.Name != "id")) f(field, column);
      }
    });
  });
}

}  // namespace molder
