#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <array>
#include <memory>
#include <string>
#include <tuple>

#include "base/tempo/instant.hpp"
#include "ornavo/dat/entity.hpp"
#include "src/lib/relationer/relation.hpp"
#include "src/lib/table/column.hpp"
#include "src/lib/table/words.hpp"

namespace mdl {

struct Plant;

struct PlantTask : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Description;
  std::string Name;
  tempo::Instant StartDate;           // zero: not set
  std::string PlantId;                // empty: none
  std::shared_ptr<mdl::Plant> Plant;  // loaded by PlantId

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "plant_tasks";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"PlantTask", "plant_task", "plant-task", "plant task",
                                       "plant tasks"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &PlantTask::Id),
                      table::Time("created_at", &PlantTask::CreatedAt),
                      table::Time("updated_at", &PlantTask::UpdatedAt),
                      table::Text("description", &PlantTask::Description),
                      table::Text("name", &PlantTask::Name),
                      table::Time("start_date", &PlantTask::StartDate),
                      table::ForeignKey("plant_id", &PlantTask::PlantId)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 3> kCompleterKeys{"id", "name", "plant_id"};
  // The relations, in the order they are loaded.
  static constexpr auto relations() {
    return std::tuple{relationer::BelongsTo("plant", &PlantTask::Plant, &PlantTask::PlantId)};
  }
};

}  // namespace mdl

// The related records, complete wherever this one is (they refer to it by declaration only).
#include "src/mdl/plant.hpp"
