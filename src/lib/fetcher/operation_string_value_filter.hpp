#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// Renders o."col" <operation> ? with the text; only a fixed set of operators renders.
struct OperationStringValueFilter {
  static constexpr std::string_view Kind = "OperationStringValueFilter";
  std::string Column;
  std::string Value;
  std::string Operation;

  TAVORO_FIELDS(Column, Value, Operation)
};

}  // namespace fetcher
