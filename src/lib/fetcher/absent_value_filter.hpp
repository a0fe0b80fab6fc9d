#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" IS NULL.
struct AbsentValueFilter {
  static constexpr std::string_view Kind = "AbsentValueFilter";
  std::string Column;

  TAVORO_FIELDS(Column)
};

}  // namespace fetcher
