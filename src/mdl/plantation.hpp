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

struct Garden;
struct GardenTask;
struct Plant;

struct Plantation : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Name;
  tempo::Instant PlantedAt;                              // zero: not set
  std::vector<std::shared_ptr<GardenTask>> GardenTasks;  // loaded
  std::string PlantId;                                   // empty: none
  std::shared_ptr<mdl::Plant> Plant;                     // loaded by PlantId
  std::string GardenId;                                  // empty: none
  std::shared_ptr<mdl::Garden> Garden;                   // loaded by GardenId

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "plantations";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"Plantation", "plantation", "plantation", "plantation",
                                       "plantations"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &Plantation::Id),
                      table::Time("created_at", &Plantation::CreatedAt),
                      table::Time("updated_at", &Plantation::UpdatedAt),
                      table::Text("name", &Plantation::Name),
                      table::Time("planted_at", &Plantation::PlantedAt),
                      table::ForeignKey("plant_id", &Plantation::PlantId),
                      table::ForeignKey("garden_id", &Plantation::GardenId)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 4> kCompleterKeys{"id", "name", "plant_id",
                                                                  "garden_id"};
  // The relations, in the order they are loaded.
  static constexpr auto relations() {
    return std::tuple{
        relationer::HasMany("garden_tasks", &Plantation::GardenTasks, "plantation_id"),
        relationer::BelongsTo("plant", &Plantation::Plant, &Plantation::PlantId),
        relationer::BelongsTo("garden", &Plantation::Garden, &Plantation::GardenId)};
  }
};

}  // namespace mdl

// The related records, complete wherever this one is (they refer to it by declaration only).
#include "src/mdl/garden.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/mdl/plant.hpp"
