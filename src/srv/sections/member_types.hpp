#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace sections {

template <class M>
struct MemberTraits;
template <class Owner, class T>
struct MemberTraits<T Owner::*> {
  using Value = T;
};

// The record of a response member holding a list of records, or one record.
template <auto Member>
using RowType = typename std::remove_cvref_t<
    typename MemberTraits<decltype(Member)>::Value>::value_type::element_type;
template <auto Member>
using RecordType = typename MemberTraits<decltype(Member)>::Value::element_type;

}  // namespace sections
