#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_plant_task_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plant_task.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using UpdatePlantTaskJsonView =
    json_views::FormJsonView<maes::UpdatePlantTaskMaeOut, mdl::PlantTask>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::UpdatePlantTaskMaeOut, mdl::PlantTask>;

TAVORO_SERVICE_NAME(json_views, UpdatePlantTaskJsonView);
