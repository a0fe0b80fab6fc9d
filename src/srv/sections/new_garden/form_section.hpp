/*
 * Names the new-garden form section as an EntityFormSection parameterized by the NewGardenMaeOut
 * response, the CreateGardenFormPresenter and the AppUrler::CreateGarden member.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_garden_mae_out.hpp"
#include "src/srv/form_presenters/create_garden_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::new_garden {

using FormSection =
    sections::EntityFormSection<maes::NewGardenMaeOut, form_presenters::CreateGardenFormPresenter,
                                &urlers::AppUrler::CreateGarden>;

}  // namespace sections::new_garden

// Declared extern, so units that include this header do not instantiate it; one unit must
// explicitly instantiate it for the program to link.
extern template class sections::EntityFormSection<maes::NewGardenMaeOut,
                                                  form_presenters::CreateGardenFormPresenter,
                                                  &urlers::AppUrler::CreateGarden>;
