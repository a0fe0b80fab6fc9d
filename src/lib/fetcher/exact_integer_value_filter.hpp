#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/jsoner/fields.hpp"

namespace fetcher {

// Renders o."col" = ? with the integer.
struct ExactIntegerValueFilter {
  static constexpr std::string_view Kind = "ExactIntegerValueFilter";
  std::string Column;
  std::int64_t Value{};

  JSONER_FIELDS(ExactIntegerValueFilter, Column, Value)
};

}  // namespace fetcher
