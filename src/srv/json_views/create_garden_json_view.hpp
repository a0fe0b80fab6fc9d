#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/create_garden_mae_out.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mdl/garden.hpp"
#include "src/srv/json_views/form_json_view.hpp"

namespace json_views {

using CreateGardenJsonView = json_views::FormJsonView<maes::CreateGardenMaeOut, mdl::Garden>;

}  // namespace json_views

extern template class json_views::FormJsonView<maes::CreateGardenMaeOut, mdl::Garden>;

TAVORO_SERVICE_NAME(json_views, CreateGardenJsonView);
