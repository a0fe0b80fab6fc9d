#pragma once

// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.

#include <array>
#include <string_view>

namespace mdl {

// The indexes that the list pages read by: the default order of a list and the column by which
// a detail page lists the rows of another kind (or the history of a row). data/schema.sql makes
// them with the tables; a database file made from an older schema gets them when it is opened.
inline constexpr std::array<std::string_view, 8> kIndexes = {
    "CREATE INDEX IF NOT EXISTS gardens_name ON gardens(name)",
    "CREATE INDEX IF NOT EXISTS garden_tasks_garden_id ON garden_tasks(garden_id)",
    "CREATE INDEX IF NOT EXISTS garden_tasks_plantation_id ON garden_tasks(plantation_id)",
    "CREATE INDEX IF NOT EXISTS plant_tasks_plant_id ON plant_tasks(plant_id)",
    "CREATE INDEX IF NOT EXISTS plantations_garden_id ON plantations(garden_id)",
    "CREATE INDEX IF NOT EXISTS plantations_plant_id ON plantations(plant_id)",
    "CREATE INDEX IF NOT EXISTS seed_programs_plant_id ON seed_programs(plant_id)",
    "CREATE INDEX IF NOT EXISTS events_resource ON events(resource_type, resource_id)",
};

}  // namespace mdl
