#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/lib/filter/filter.hpp"

namespace filter {

// Allows filtering an integer column by its key.
struct IntegerFilter : Filter {
  std::string Key;

  explicit IntegerFilter(std::string key) : Key(std::move(key)) {}
  std::string GetKey() const override { return Key; }
  std::string_view TypeName() const override { return "IntegerFilter"; }
};

}  // namespace filter
