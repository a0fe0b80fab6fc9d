/*
 * Binds the edit-plant-task page's form section to its action output, the form presenter for
 * updating a plant task, and AppUrler::UpdatePlantTask, which builds the URL the form posts to.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plant_task_mae_out.hpp"
#include "src/srv/form_presenters/update_plant_task_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::edit_plant_task {

using FormSection = sections::EntityFormSection<maes::EditPlantTaskMaeOut,
                                                form_presenters::UpdatePlantTaskFormPresenter,
                                                &urlers::AppUrler::UpdatePlantTask>;

}  // namespace sections::edit_plant_task

// Including units skip implicit instantiation of this section, so a single unit must supply its
// explicit instantiation or linking fails.
extern template class sections::EntityFormSection<maes::EditPlantTaskMaeOut,
                                                  form_presenters::UpdatePlantTaskFormPresenter,
                                                  &urlers::AppUrler::UpdatePlantTask>;
