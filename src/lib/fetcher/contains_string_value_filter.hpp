#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" LIKE ? with the text between percent signs (which, like underscores inside it,
// keep their pattern meaning).
struct ContainsStringValueFilter {
  static constexpr std::string_view Kind = "ContainsStringValueFilter";
  std::string Column;
  std::string Value;

  TAVORO_FIELDS(Column, Value)
};

}  // namespace fetcher
