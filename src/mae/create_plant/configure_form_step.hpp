/*
 * Declares the form-configuring step of the create-plant action. Its Act forwards the context,
 * input and output to mae_kit::ConfigureForm together with the presenter and Maestro it holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_plant_mae_in.hpp"
#include "src/dat/maes/create_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/create_plant_form_presenter.hpp"

namespace create_plant {

struct ConfigureFormStep {
  // Act dereferences this, as it does Maestro, so both must be set before the step runs.
  std::shared_ptr<form_presenters::CreatePlantFormPresenter> CreatePlantFormPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::CreatePlantMaeIn& in,
                          maes::CreatePlantMaeOut& out) const;

  TAVORO_FIELDS(CreatePlantFormPresenter, Maestro)
};

}  // namespace create_plant
