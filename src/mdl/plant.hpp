#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/tempo/instant.hpp"
#include "ornavo/dat/entity.hpp"
#include "src/lib/relationer/relation.hpp"
#include "src/lib/table/column.hpp"
#include "src/lib/table/words.hpp"
#include "src/mdl/planting_schema.hpp"

namespace mdl {

struct PlantTask;
struct Plantation;
struct SeedProgram;

struct Plant : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Data;  // raw JSON bytes as posted; may be empty
  std::string Description;
  std::string Exposition;
  double Harvested = 0;
  std::string Name;
  bool Perennial = false;
  mdl::PlantingSchema PlantingSchema;
  std::string Reference;
  std::int64_t Size = 0;
  std::vector<std::shared_ptr<PlantTask>> PlantTasks;      // loaded
  std::vector<std::shared_ptr<Plantation>> Plantations;    // loaded
  std::vector<std::shared_ptr<SeedProgram>> SeedPrograms;  // loaded

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "plants";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"Plant", "plant", "plant", "plant", "plants"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &Plant::Id),
                      table::Time("created_at", &Plant::CreatedAt),
                      table::Time("updated_at", &Plant::UpdatedAt),
                      table::Bytes("data", &Plant::Data),
                      table::Text("description", &Plant::Description),
                      table::Text("exposition", &Plant::Exposition),
                      table::Decimal("harvested", &Plant::Harvested),
                      table::Text("name", &Plant::Name),
                      table::Flag("perennial", &Plant::Perennial),
                      table::Schema("planting_schema", &Plant::PlantingSchema),
                      table::Text("reference", &Plant::Reference),
                      table::Integer("size", &Plant::Size)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 4> kCompleterKeys{"id", "exposition", "name",
                                                                  "reference"};
  // The relations, in the order they are loaded.
  static constexpr auto relations() {
    return std::tuple{relationer::HasMany("plant_tasks", &Plant::PlantTasks, "plant_id"),
                      relationer::HasMany("plantations", &Plant::Plantations, "plant_id"),
                      relationer::HasMany("seed_programs", &Plant::SeedPrograms, "plant_id")};
  }
};

}  // namespace mdl

// The related records, complete wherever this one is (they refer to it by declaration only).
#include "src/mdl/plant_task.hpp"
#include "src/mdl/plantation.hpp"
#include "src/mdl/seed_program.hpp"
