/*
 * Declares the form step of the edit_garden action. It holds the garden fetcher, the update-garden
 * form molder and presenter, and Maestro, which Act passes to mae_kit::ConfigureEditForm.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/edit_garden_mae_in.hpp"
#include "src/dat/maes/edit_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/form_presenters/update_garden_form_presenter.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"

namespace edit_garden {

struct ConfigureForm {
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateGardenFormMolder> UpdateGardenFormMolder;
  std::shared_ptr<form_presenters::UpdateGardenFormPresenter> UpdateGardenFormPresenter;

  // Passes the services in the order fetcher, molder, presenter, Maestro rather than member order.
  // Each is dereferenced, so all four must be set.
  maestro::StepAnswer Act(const ctx::Context& c, maes::EditGardenMaeIn& in,
                          maes::EditGardenMaeOut& out) const;

  TAVORO_FIELDS(GardenFetcher, Maestro, UpdateGardenFormMolder, UpdateGardenFormPresenter)
};

}  // namespace edit_garden
