/*
 * Names the new-plant form section as an EntityFormSection parameterized by the NewPlantMaeOut
 * response, the CreatePlantFormPresenter and the AppUrler::CreatePlant member.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plant_mae_out.hpp"
#include "src/srv/form_presenters/create_plant_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::new_plant {

using FormSection =
    sections::EntityFormSection<maes::NewPlantMaeOut, form_presenters::CreatePlantFormPresenter,
                                &urlers::AppUrler::CreatePlant>;

}  // namespace sections::new_plant

// Declared extern, so units that include this header do not instantiate it; one unit must
// explicitly instantiate it for the program to link.
extern template class sections::EntityFormSection<maes::NewPlantMaeOut,
                                                  form_presenters::CreatePlantFormPresenter,
                                                  &urlers::AppUrler::CreatePlant>;
