/*
 * Binds the edit-plant page's form section to its action output, the update-plant form presenter
 * and AppUrler::UpdatePlant, the operation that builds the post URL.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plant_mae_out.hpp"
#include "src/srv/form_presenters/update_plant_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::edit_plant {

using FormSection =
    sections::EntityFormSection<maes::EditPlantMaeOut, form_presenters::UpdatePlantFormPresenter,
                                &urlers::AppUrler::UpdatePlant>;

}  // namespace sections::edit_plant

// Stops every including unit from instantiating this form section itself; the explicit
// instantiation has to exist in one unit.
extern template class sections::EntityFormSection<maes::EditPlantMaeOut,
                                                  form_presenters::UpdatePlantFormPresenter,
                                                  &urlers::AppUrler::UpdatePlant>;
