#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_garden_task_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using UpdateGardenTaskJsonView =
    json_views::FormJsonView<maes::UpdateGardenTaskMaeOut, mdl::GardenTask>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::UpdateGardenTaskMaeOut, mdl::GardenTask>;

TAVORO_SERVICE_NAME(json_views, UpdateGardenTaskJsonView);
