#pragma once

#include "src/lib/reflect/fields.hpp"

// The JSON codec reads and writes a record field by field through the record's one field list
// (TAVORO_FIELDS in its body, or TAVORO_SCHEMA for a type declared elsewhere): each field's name
// is its key.
namespace jsoner {

template <class T>
concept Record = reflect::HasFieldList<T>;

using reflect::FieldsOf;

}  // namespace jsoner
