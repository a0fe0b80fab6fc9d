/*
 * edit-plant-task on PageRoute: the Named EditPlantTaskMae and EditPlantTaskView, plus
 * Binds<Named<EditPlantTaskAppBinder>>, the wrapper FormRoute uses for Read and for its reader
 * fields.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/app/routing/app_routes/named.hpp"
#include "src/app/routing/app_routes/page_route.hpp"
#include "src/mae/edit_plant_task_mae.hpp"
#include "src/srv/binders/edit_plant_task_app_binder.hpp"
#include "src/srv/html_views/edit_plant_task_view.hpp"

namespace app_routes {

// Extern, so this PageRoute specialization is instantiated once rather than in each file that
// includes the header.
extern template class PageRoute<"edit-plant-task", Named<mae::EditPlantTaskMae>,
                                Named<html_views::EditPlantTaskView>,
                                Binds<Named<binders::EditPlantTaskAppBinder>>>;

struct EditPlantTaskAppRoute final : PageRoute<"edit-plant-task", Named<mae::EditPlantTaskMae>,
                                               Named<html_views::EditPlantTaskView>,
                                               Binds<Named<binders::EditPlantTaskAppBinder>>> {};

}  // namespace app_routes
