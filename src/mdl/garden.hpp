#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/tempo/instant.hpp"
#include "ornavo/dat/entity.hpp"
#include "src/lib/relationer/relation.hpp"
#include "src/lib/table/column.hpp"
#include "src/lib/table/words.hpp"

namespace mdl {

struct GardenTask;
struct Plantation;

struct Garden : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Name;
  std::string Picture;                                   // the posted picture reference
  std::vector<std::shared_ptr<GardenTask>> GardenTasks;  // loaded
  std::vector<std::shared_ptr<Plantation>> Plantations;  // loaded

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "gardens";
  static constexpr std::string_view kDefaultOrder = "name";
  static constexpr table::Words kWords{"Garden", "garden", "garden", "garden", "gardens"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &Garden::Id), table::Time("created_at", &Garden::CreatedAt),
                      table::Time("updated_at", &Garden::UpdatedAt),
                      table::Text("name", &Garden::Name), table::Text("picture", &Garden::Picture)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 2> kCompleterKeys{"id", "name"};
  // The relations, in the order they are loaded.
  static constexpr auto relations() {
    return std::tuple{relationer::HasMany("garden_tasks", &Garden::GardenTasks, "garden_id"),
                      relationer::HasMany("plantations", &Garden::Plantations, "garden_id")};
  }
};

}  // namespace mdl

// The related records, complete wherever this one is (they refer to it by declaration only).
#include "src/mdl/garden_task.hpp"
#include "src/mdl/plantation.hpp"
