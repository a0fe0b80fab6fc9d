#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" IN (?,?) with each integer.
struct InIntegerValuesFilter {
  static constexpr std::string_view Kind = "InIntegerValuesFilter";
  std::string Column;
  std::vector<std::int64_t> Values;

  TAVORO_FIELDS(Column, Values)
};

}  // namespace fetcher
