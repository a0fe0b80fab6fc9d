#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/lib/filter/filter.hpp"

namespace filter {

// Allows filtering a foreign-key column by its key.
struct RelationIdFilter : Filter {
  std::string Key;

  explicit RelationIdFilter(std::string key) : Key(std::move(key)) {}
  std::string GetKey() const override { return Key; }
  std::string_view TypeName() const override { return "RelationIdFilter"; }
};

}  // namespace filter
