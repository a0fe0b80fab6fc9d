#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <boost/pfr/core.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

namespace reflect {

// One named field of a record: its name as written and the member it names.
template <typename Owner, typename FieldType>
struct Field {
  std::string_view Name;
  FieldType Owner::*Member;
  using Type = FieldType;
};

template <typename Owner, typename FieldType>
Field(std::string_view, FieldType Owner::*) -> Field<Owner, FieldType>;

// The field list of a type declared elsewhere (a kit record that cannot be changed), given at
// global scope by TAVORO_SCHEMA.
template <typename T>
struct Schema;

template <typename T>
concept HasOwnFieldList = requires {
  T::template TavoroFields<T>();
};

template <typename T>
concept HasSchema = requires {
  Schema<T>::template TavoroFields<T>();
};

// A record that declares its fields, in its body or by a schema; the one list serves wiring,
// JSON and any other code that walks a record by name.
template <typename T>
concept HasFieldList = HasOwnFieldList<T> || HasSchema<T>;

// The declared fields of T (reflect::Field values: name text and member pointer), in
// declaration order; a record without a list has none.
template <typename T>
constexpr auto FieldsOf() {
  if constexpr (HasOwnFieldList<T>) {
    return T::template TavoroFields<T>();
  } else if constexpr (HasSchema<T>) {
    return Schema<T>::template TavoroFields<T>();
  } else {
    return std::tuple<>{};
  }
}

// Calls f with each declared field of T (a reflect::Field), in declaration order.
template <typename T, typename F>
constexpr void ForEachField(F&& f) {
  std::apply([&](auto... field) { (f(field), ...); }, FieldsOf<T>());
}

namespace detail {

template <typename T>
constexpr std::size_t listedCount() {
  return std::tuple_size_v<decltype(FieldsOf<T>())>;
}

// The size a polymorphic record with one vtable pointer and exactly the listed fields would
// have; a field missing from the list changes it.
template <typename T>
constexpr std::size_t simulatedSize() {
  std::size_t size = sizeof(void*);
  std::size_t align = alignof(void*);
  ForEachField<T>([&](auto field) {
    using F = typename decltype(field)::Type;
    size = (size + alignof(F) - 1) / alignof(F) * alignof(F) + sizeof(F);
    align = alignof(F) > align ? alignof(F) : align;
  });
  return (size + align - 1) / align * align;
}

}  // namespace detail

// Refuses, at compile time, a record whose field list misses one of its fields: plain records
// are counted field by field, records that implement an interface are measured.
template <typename T>
constexpr bool FieldListIsComplete() {
  if constexpr (std::is_aggregate_v<T>) {
    return boost::pfr::tuple_size_v<T> == detail::listedCount<T>();
  } else {
    static_assert(std::is_polymorphic_v<T>,
                  "a service is a plain record or implements one interface");
    return sizeof(T) == detail::simulatedSize<T>();
  }
}

}  // namespace reflect

#define TAVORO_REFLECT_FIELD_(r, data, name) \
  std::make_tuple(::reflect::Field{BOOST_PP_STRINGIZE(name), &Self::name}),

#define TAVORO_REFLECT_FIELD_LIST_(...)            \
  std::tuple_cat(__VA_OPT__(BOOST_PP_SEQ_FOR_EACH( \
      TAVORO_REFLECT_FIELD_, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))) std::tuple<>{})

// Names the fields of a record once, in declaration order, inside its body; the names are the
// keys (JSON) and the wiring names:
//   struct Dotor { std::shared_ptr<config::Config> Config; ...; TAVORO_FIELDS(Config, ...) };
// A record whose keys differ from its member names writes the list itself:
//   template <typename Self>
//   static constexpr auto TavoroFields() {
//     return std::tuple{reflect::Field{"id", &Self::Id}, reflect::Field{"name", &Self::Name}};
//   }
#define TAVORO_FIELDS(...)                          \
  template <typename Self>                          \
  static constexpr auto TavoroFields() {            \
    return TAVORO_REFLECT_FIELD_LIST_(__VA_ARGS__); \
  }

// The same list for a type declared elsewhere, at global scope:
//   TAVORO_SCHEMA(dat::Invalidation, Field, Message)
#define TAVORO_SCHEMA(T, ...)                         \
  template <>                                         \
  struct reflect::Schema<T> {                         \
    template <typename Self>                          \
    static constexpr auto TavoroFields() {            \
      return TAVORO_REFLECT_FIELD_LIST_(__VA_ARGS__); \
    }                                                 \
  };
