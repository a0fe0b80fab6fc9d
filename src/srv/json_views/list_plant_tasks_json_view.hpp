#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plant_tasks_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plant_task.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListPlantTasksJsonView = json_views::ListJsonView<maes::ListPlantTasksMaeOut, mdl::PlantTask>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListPlantTasksMaeOut, mdl::PlantTask>;

TAVORO_SERVICE_NAME(json_views, ListPlantTasksJsonView);
