/*
 * Binds the edit-garden page's form section to its action output, the update-garden form presenter
 * and AppUrler::UpdateGarden as the URL the form posts to.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_garden_mae_out.hpp"
#include "src/srv/form_presenters/update_garden_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::edit_garden {

using FormSection =
    sections::EntityFormSection<maes::EditGardenMaeOut, form_presenters::UpdateGardenFormPresenter,
                                &urlers::AppUrler::UpdateGarden>;

}  // namespace sections::edit_garden

// Units that include this header do not instantiate the template themselves, so one unit must hold
// its explicit instantiation.
extern template class sections::EntityFormSection<maes::EditGardenMaeOut,
                                                  form_presenters::UpdateGardenFormPresenter,
                                                  &urlers::AppUrler::UpdateGarden>;
