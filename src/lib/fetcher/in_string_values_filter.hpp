#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" IN (?,?) with each text.
struct InStringValuesFilter {
  static constexpr std::string_view Kind = "InStringValuesFilter";
  std::string Column;
  std::vector<std::string> Values;

  TAVORO_FIELDS(Column, Values)
};

}  // namespace fetcher
