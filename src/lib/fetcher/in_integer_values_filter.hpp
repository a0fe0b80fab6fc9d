#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/lib/jsoner/fields.hpp"

namespace fetcher {

// Renders o."col" IN (?,?) with each integer.
struct InIntegerValuesFilter {
  static constexpr std::string_view Kind = "InIntegerValuesFilter";
  std::string Column;
  std::vector<std::int64_t> Values;

  JSONER_FIELDS(InIntegerValuesFilter, Column, Values)
};

}  // namespace fetcher
