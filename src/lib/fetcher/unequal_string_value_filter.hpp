#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" != ? with the text.
struct UnequalStringValueFilter {
  static constexpr std::string_view Kind = "UnequalStringValueFilter";
  std::string Column;
  std::string Value;

  TAVORO_FIELDS(Column, Value)
};

}  // namespace fetcher
