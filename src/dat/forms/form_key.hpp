#pragma once

#include <string>
#include <string_view>

#include "src/lib/reflect/fields.hpp"

namespace forms {

// One field of a form record as the whole road of a form knows it: its key (posted as
// "form[<key>]", read and written in JSON under the same word), the label the form pages show
// over its input, whether those pages post it without showing it, and the member that holds it.
// It is a reflect::Field, so the record's field list serves JSON, binding and drawing alike.
template <typename Owner, typename FieldType>
struct FormKey : reflect::Field<Owner, FieldType> {
  std::string_view Label;
  bool Hidden = false;
};

template <typename Owner, typename FieldType>
constexpr FormKey<Owner, FieldType> Key(std::string_view key, std::string_view label,
                                        FieldType Owner::*member, bool hidden = false) {
  return {{key, member}, label, hidden};
}

// The name a page form posts the field of this key under: "form[" key "]".
inline std::string PostedName(std::string_view key) {
  std::string name = "form[";
  name += key;
  name += ']';
  return name;
}

}  // namespace forms
