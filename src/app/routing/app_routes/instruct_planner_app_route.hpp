#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/flash_route.hpp"
#include "src/app/routing/app_routes/named.hpp"
#include "src/mae/instruct_planner_mae.hpp"

namespace app_routes {

extern template class FlashRoute<"instruct-planner", Named<mae::InstructPlannerMae>>;

struct InstructPlannerAppRoute final
    : FlashRoute<"instruct-planner", Named<mae::InstructPlannerMae>> {};

}  // namespace app_routes
