#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/update_garden_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using UpdateGardenJsonView = json_views::FormJsonView<maes::UpdateGardenMaeOut, mdl::Garden>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::UpdateGardenMaeOut, mdl::Garden>;

TAVORO_SERVICE_NAME(json_views, UpdateGardenJsonView);
