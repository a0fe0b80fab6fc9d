#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/lib/filter/filter.hpp"

namespace filter {

// Allows filtering the id column by its key.
struct IdFilter : Filter {
  std::string Key;

  explicit IdFilter(std::string key) : Key(std::move(key)) {}
  std::string GetKey() const override { return Key; }
  std::string_view TypeName() const override { return "IdFilter"; }
};

}  // namespace filter
