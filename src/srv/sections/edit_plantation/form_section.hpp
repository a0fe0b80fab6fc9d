/*
 * Binds the edit-plantation page's form section to its action output, the form presenter for
 * updating a plantation, and AppUrler::UpdatePlantation, which builds the URL the form posts to.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/edit_plantation_mae_out.hpp"
#include "src/srv/form_presenters/update_plantation_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::edit_plantation {

using FormSection = sections::EntityFormSection<maes::EditPlantationMaeOut,
                                                form_presenters::UpdatePlantationFormPresenter,
                                                &urlers::AppUrler::UpdatePlantation>;

}  // namespace sections::edit_plantation

// Including units skip implicit instantiation of this section, so a single unit must supply its
// explicit instantiation or linking fails.
extern template class sections::EntityFormSection<maes::EditPlantationMaeOut,
                                                  form_presenters::UpdatePlantationFormPresenter,
                                                  &urlers::AppUrler::UpdatePlantation>;
