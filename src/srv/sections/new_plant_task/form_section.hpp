/*
 * Names the new-plant-task form section as an EntityFormSection parameterized by the
 * NewPlantTaskMaeOut response, the CreatePlantTaskFormPresenter and the AppUrler::CreatePlantTask
 * member.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plant_task_mae_out.hpp"
#include "src/srv/form_presenters/create_plant_task_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::new_plant_task {

using FormSection = sections::EntityFormSection<maes::NewPlantTaskMaeOut,
                                                form_presenters::CreatePlantTaskFormPresenter,
                                                &urlers::AppUrler::CreatePlantTask>;

}  // namespace sections::new_plant_task

// Declared extern, so units that include this header do not instantiate it; a single explicit
// instantiation elsewhere must provide the compiled body for the program to link.
extern template class sections::EntityFormSection<maes::NewPlantTaskMaeOut,
                                                  form_presenters::CreatePlantTaskFormPresenter,
                                                  &urlers::AppUrler::CreatePlantTask>;
