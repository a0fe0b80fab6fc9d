#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/jsoner/fields.hpp"

namespace fetcher {

// Renders o."col" IS NULL.
struct AbsentValueFilter {
  static constexpr std::string_view Kind = "AbsentValueFilter";
  std::string Column;

  JSONER_FIELDS(AbsentValueFilter, Column)
};

}  // namespace fetcher
