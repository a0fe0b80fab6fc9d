#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/lib/filter/filter.hpp"

namespace filter {

// Allows filtering a flag column by its key.
struct BooleanFilter : Filter {
  std::string Key;

  explicit BooleanFilter(std::string key) : Key(std::move(key)) {}
  std::string GetKey() const override { return Key; }
  std::string_view TypeName() const override { return "BooleanFilter"; }
};

}  // namespace filter
