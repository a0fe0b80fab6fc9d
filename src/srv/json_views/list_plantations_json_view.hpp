#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_plantations_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plantation.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListPlantationsJsonView =
    json_views::ListJsonView<maes::ListPlantationsMaeOut, mdl::Plantation>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListPlantationsMaeOut, mdl::Plantation>;

TAVORO_SERVICE_NAME(json_views, ListPlantationsJsonView);
