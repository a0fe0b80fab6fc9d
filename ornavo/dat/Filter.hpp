/*
 * One filter a table can offer (see TableMod::AllowedFilters): its name, shown text and allowed
 * operations.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/dat/FilterOperation.hpp"

namespace dat {

struct Filter {
  std::string Name;
  std::string Text;
  std::vector<std::shared_ptr<FilterOperation>> Operations;
};

}  // namespace dat
