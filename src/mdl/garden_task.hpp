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

struct Garden;
struct Plantation;

struct GardenTask : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Description;
  std::string Name;
  tempo::Instant StartDate;                     // zero: not set
  std::string GardenId;                         // empty: none
  std::string PlantationId;                     // empty: none
  std::shared_ptr<mdl::Garden> Garden;          // loaded by GardenId
  std::shared_ptr<mdl::Plantation> Plantation;  // loaded by PlantationId

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "garden_tasks";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"GardenTask", "garden_task", "garden-task", "garden task",
                                       "garden tasks"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &GardenTask::Id),
                      table::Time("created_at", &GardenTask::CreatedAt),
                      table::Time("updated_at", &GardenTask::UpdatedAt),
                      table::Text("description", &GardenTask::Description),
                      table::Text("name", &GardenTask::Name),
                      table::Time("start_date", &GardenTask::StartDate),
                      table::ForeignKey("garden_id", &GardenTask::GardenId),
                      table::ForeignKey("plantation_id", &GardenTask::PlantationId)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 4> kCompleterKeys{"id", "name", "garden_id",
                                                                  "plantation_id"};
  // The relations, in the order they are loaded.
  static constexpr auto relations() {
    return std::tuple{
        relationer::BelongsTo("garden", &GardenTask::Garden, &GardenTask::GardenId),
        relationer::BelongsTo("plantation", &GardenTask::Plantation, &GardenTask::PlantationId)};
  }
};

}  // namespace mdl

// The related records, complete wherever this one is (they refer to it by declaration only).
#include "src/mdl/garden.hpp"
#include "src/mdl/plantation.hpp"
