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

struct SeedProgram : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string Contact;  // whom to ask for the seeds
  std::string Description;
  std::string Name;
  std::string PlantId;                // empty: none
  std::shared_ptr<mdl::Plant> Plant;  // loaded by PlantId

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "seed_programs";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"SeedProgram", "seed_program", "seed-program",
                                       "seed program", "seed programs"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &SeedProgram::Id),
                      table::Time("created_at", &SeedProgram::CreatedAt),
                      table::Time("updated_at", &SeedProgram::UpdatedAt),
                      table::Text("contact", &SeedProgram::Contact),
                      table::Text("description", &SeedProgram::Description),
                      table::Text("name", &SeedProgram::Name),
                      table::ForeignKey("plant_id", &SeedProgram::PlantId)};
  }
  // The filter keys an autocompletion request may use; it skips any other.
  static constexpr std::array<std::string_view, 4> kCompleterKeys{"id", "contact", "name",
                                                                  "plant_id"};
  // The relations, in the order they are loaded.
  static constexpr auto relations() {
    return std::tuple{relationer::BelongsTo("plant", &SeedProgram::Plant, &SeedProgram::PlantId)};
  }
};

}  // namespace mdl

// The related records, complete wherever this one is (they refer to it by declaration only).
#include "src/mdl/plant.hpp"
