#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/lib/jsoner/fields.hpp"

namespace fetcher {

// Renders o."col" IN (?,?) with each text.
struct InStringValuesFilter {
  static constexpr std::string_view Kind = "InStringValuesFilter";
  std::string Column;
  std::vector<std::string> Values;

  JSONER_FIELDS(InStringValuesFilter, Column, Values)
};

}  // namespace fetcher
