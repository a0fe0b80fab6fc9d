#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_plant_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plant.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using UpdatePlantJsonView = json_views::FormJsonView<maes::UpdatePlantMaeOut, mdl::Plant>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::UpdatePlantMaeOut, mdl::Plant>;

TAVORO_SERVICE_NAME(json_views, UpdatePlantJsonView);
