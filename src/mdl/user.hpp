#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <array>
#include <string>
#include <tuple>

#include "base/tempo/instant.hpp"
#include "ornavo/dat/entity.hpp"
#include "src/lib/table/column.hpp"
#include "src/lib/table/words.hpp"

namespace mdl {

// A user the application manages (the login identity is the framework's own matter).
struct User : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Name;

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "users";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"User", "user", "user", "user", "users"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &User::Id), table::Time("created_at", &User::CreatedAt),
                      table::Time("updated_at", &User::UpdatedAt),
                      table::Text("name", &User::Name)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 2> kCompleterKeys{"id", "name"};
};

}  // namespace mdl
