#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/lib/filter/filter.hpp"

namespace filter {

// Allows filtering a text column by its key.
struct StringFilter : Filter {
  std::string Key;

  explicit StringFilter(std::string key) : Key(std::move(key)) {}
  std::string GetKey() const override { return Key; }
  std::string_view TypeName() const override { return "StringFilter"; }
};

}  // namespace filter
