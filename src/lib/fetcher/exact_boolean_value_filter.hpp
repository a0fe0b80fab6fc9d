#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" = ? with "1" or "0", which a flag column compares as a number.
struct ExactBooleanValueFilter {
  static constexpr std::string_view Kind = "ExactBooleanValueFilter";
  std::string Column;
  bool Value{};

  TAVORO_FIELDS(Column, Value)
};

}  // namespace fetcher
