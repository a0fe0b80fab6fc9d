#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/jsoner/fields.hpp"

namespace fetcher {

// Renders o."col" IS NOT NULL.
struct PresentValueFilter {
  static constexpr std::string_view Kind = "PresentValueFilter";
  std::string Column;

  JSONER_FIELDS(PresentValueFilter, Column)
};

}  // namespace fetcher
