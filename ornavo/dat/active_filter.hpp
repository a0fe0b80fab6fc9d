/*
 * A filter now applied to a table, as listed in Pagination's ActiveFilters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>


namespace dat {

struct ActiveFilter {
  std::string Kind;
  std::string FilterKey;
  std::string OperationKey;
  std::string Value;
};

}  // namespace dat
