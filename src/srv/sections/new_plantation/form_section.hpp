/*
 * Names the new-plantation form section as an EntityFormSection parameterized by the
 * NewPlantationMaeOut response, the CreatePlantationFormPresenter and the
 * AppUrler::CreatePlantation member.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include "src/dat/maes/new_plantation_mae_out.hpp"
#include "src/srv/form_presenters/create_plantation_form_presenter.hpp"
#include "src/srv/sections/entity_form_section.hpp"
#include "src/srv/urlers/app_urler.hpp"

namespace sections::new_plantation {

using FormSection = sections::EntityFormSection<maes::NewPlantationMaeOut,
                                                form_presenters::CreatePlantationFormPresenter,
                                                &urlers::AppUrler::CreatePlantation>;

}  // namespace sections::new_plantation

// Declared extern, so units that include this header do not instantiate it; a single explicit
// instantiation elsewhere must provide the compiled body for the program to link.
extern template class sections::EntityFormSection<maes::NewPlantationMaeOut,
                                                  form_presenters::CreatePlantationFormPresenter,
                                                  &urlers::AppUrler::CreatePlantation>;
