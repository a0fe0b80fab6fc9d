#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_plantation_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/plantation.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using UpdatePlantationJsonView =
    json_views::FormJsonView<maes::UpdatePlantationMaeOut, mdl::Plantation>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::UpdatePlantationMaeOut, mdl::Plantation>;

TAVORO_SERVICE_NAME(json_views, UpdatePlantationJsonView);
