#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plant_task_mae_in.hpp"
#include "src/lib/request_binder/queried_form_binder.hpp"

namespace binders {

using EditPlantTaskAppBinder = request_binder::QueriedFormBinder<maes::EditPlantTaskMaeIn>;

}  // namespace binders
