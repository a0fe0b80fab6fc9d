#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plants_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plant.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListPlantsJsonView = json_views::ListJsonView<maes::ListPlantsMaeOut, mdl::Plant>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListPlantsMaeOut, mdl::Plant>;

TAVORO_SERVICE_NAME(json_views, ListPlantsJsonView);
