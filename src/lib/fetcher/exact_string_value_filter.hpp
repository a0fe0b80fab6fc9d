#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" = ? with the text.
struct ExactStringValueFilter {
  static constexpr std::string_view Kind = "ExactStringValueFilter";
  std::string Column;
  std::string Value;

  TAVORO_FIELDS(Column, Value)
};

}  // namespace fetcher
