#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <string>
#include <tuple>

#include "base/tempo/instant.hpp"
#include "ornavo/dat/entity.hpp"
#include "src/lib/table/column.hpp"
#include "src/lib/table/words.hpp"

namespace mdl {

// One entry of the event log: who did what to which resource, and when. Written once per create
// and update, never changed or deleted.
struct Event : dat::Entity {
  std::string Id;
  tempo::Instant CreatedAt;
  tempo::Instant UpdatedAt;
  std::string What;  // the operation, "create_garden"
  std::string Who;   // the logged-in identity, empty for none
  tempo::Instant When;
  std::string Why;           // always empty
  std::string ResourceId;    // the entity's id
  std::string ResourceType;  // the entity kind in snake case, "garden_task"

  std::string GetId() const override { return Id; }

  static constexpr std::string_view kTable = "events";
  static constexpr std::string_view kDefaultOrder = "";
  static constexpr table::Words kWords{"Event", "event", "event", "event", "events"};
  static constexpr auto fields() {
    return std::tuple{table::Id("id", &Event::Id),
                      table::Time("created_at", &Event::CreatedAt),
                      table::Time("updated_at", &Event::UpdatedAt),
                      table::Text("what", &Event::What),
                      table::Text("who", &Event::Who),
                      table::Time("when", &Event::When),
                      table::Text("why", &Event::Why),
                      table::Text("resource_id", &Event::ResourceId),
                      table::Text("resource_type", &Event::ResourceType)};
  }
};

}  // namespace mdl
