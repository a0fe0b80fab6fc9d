/*
 * Declares the plantation edit form step: its Act, defined in configure_form.cpp, passes the
 * request, the response and the four shared collaborators held here to mae_kit::ConfigureEditForm
 * and returns the answer it gives.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/edit_plantation_mae_in.hpp"
#include "src/dat/maes/edit_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/form_presenters/update_plantation_form_presenter.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"

namespace edit_plantation {

struct ConfigureForm {
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdatePlantationFormMolder> UpdatePlantationFormMolder;
  std::shared_ptr<form_presenters::UpdatePlantationFormPresenter> UpdatePlantationFormPresenter;

  // Act dereferences the fetcher, molder, presenter and Maestro pointers without checking them, so
  // every one must be set before the step runs.
  maestro::StepAnswer Act(const ctx::Context& c, maes::EditPlantationMaeIn& in,
                          maes::EditPlantationMaeOut& out) const;

  TAVORO_FIELDS(PlantationFetcher, Maestro, UpdatePlantationFormMolder,
                UpdatePlantationFormPresenter)
};

}  // namespace edit_plantation
