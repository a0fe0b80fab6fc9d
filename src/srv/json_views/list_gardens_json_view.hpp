#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/list_gardens_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden.hpp"
#include "src/srv/json_views/list_json_view.hpp"

namespace json_views {

using ListGardensJsonView = json_views::ListJsonView<maes::ListGardensMaeOut, mdl::Garden>;

}  // namespace json_views

extern template class json_views::ListJsonView<maes::ListGardensMaeOut, mdl::Garden>;

TAVORO_SERVICE_NAME(json_views, ListGardensJsonView);
