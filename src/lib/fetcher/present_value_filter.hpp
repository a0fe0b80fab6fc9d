#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" IS NOT NULL.
struct PresentValueFilter {
  static constexpr std::string_view Kind = "PresentValueFilter";
  std::string Column;

  TAVORO_FIELDS(Column)
};

}  // namespace fetcher
