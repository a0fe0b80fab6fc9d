#pragma once

#include <tuple>

// How a record tells the JSON codec its fields, in declaration order. Inside the record:
//
//   JSONER_FIELDS(Message, Title, Body, Kind)         // keys are the field names
//
// or, for keys of their own:
//
//   static constexpr auto fields() {
//     return std::tuple{jsoner::F("id", &Garden::Id), jsoner::F("name", &Garden::Name)};
//   }
//
// A type that cannot be changed (a kit record) gets the same list from outside, at global scope:
//
//   JSONER_SCHEMA(dat::Invalidation, Field, Message)
namespace jsoner {

template <class C, class M>
struct Field {
  const char* Key;
  M C::*Member;
};

template <class C, class M>
constexpr Field<C, M> F(const char* key, M C::*member) {
  return {key, member};
}

// Specialised (by JSONER_SCHEMA) for record types that are declared elsewhere.
template <class T>
struct Schema;

template <class T>
concept Record = requires {
  T::fields();
}
|| requires {
  Schema<T>::fields();
};

template <Record T>
constexpr auto FieldsOf() {
  if constexpr (requires { T::fields(); }) {
    return T::fields();
  } else {
    return Schema<T>::fields();
  }
}

}  // namespace jsoner

#define JSONER_PARENS ()
#define JSONER_EXPAND(...) JSONER_EXPAND4(JSONER_EXPAND4(JSONER_EXPAND4(__VA_ARGS__)))
#define JSONER_EXPAND4(...) JSONER_EXPAND3(JSONER_EXPAND3(JSONER_EXPAND3(__VA_ARGS__)))
#define JSONER_EXPAND3(...) JSONER_EXPAND2(JSONER_EXPAND2(JSONER_EXPAND2(__VA_ARGS__)))
#define JSONER_EXPAND2(...) JSONER_EXPAND1(JSONER_EXPAND1(JSONER_EXPAND1(__VA_ARGS__)))
#define JSONER_EXPAND1(...) __VA_ARGS__
#define JSONER_FIELD(T, name) ::jsoner::F(#name, &T::name)
#define JSONER_FIELD_LIST(T, ...) __VA_OPT__(JSONER_EXPAND(JSONER_FIELD_STEP(T, __VA_ARGS__)))
#define JSONER_FIELD_STEP(T, first, ...) \
  JSONER_FIELD(T, first) __VA_OPT__(, JSONER_FIELD_AGAIN JSONER_PARENS(T, __VA_ARGS__))
#define JSONER_FIELD_AGAIN() JSONER_FIELD_STEP

#define JSONER_FIELDS(T, ...)                                  \
  static constexpr auto fields() {                             \
    return std::make_tuple(JSONER_FIELD_LIST(T, __VA_ARGS__)); \
  }

#define JSONER_SCHEMA(T, ...)                                                                     \
  template <>                                                                                     \
  struct jsoner::Schema<T> {                                                                      \
    static constexpr auto fields() { return std::make_tuple(JSONER_FIELD_LIST(T, __VA_ARGS__)); } \
  };
