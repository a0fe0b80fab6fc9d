/*
 * A filter selecting rows whose column equals a 64-bit integer; the fetcher's renderer binds Value
 * as the query argument.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" = ? with the integer.
struct ExactIntegerValueFilter {
  static constexpr std::string_view Kind = "ExactIntegerValueFilter";
  std::string Column;
  std::int64_t Value{};

  TAVORO_FIELDS(Column, Value)
};

}  // namespace fetcher
