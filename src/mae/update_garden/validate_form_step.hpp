/*
 * Provides the garden form check, run between authorization and saving in update_garden. Act
 * forwards the validator, garden fetcher, form molder and Maestro, in that argument order, to
 * mae_kit::ValidateUpdate and returns its StepAnswer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_garden_mae_in.hpp"
#include "src/dat/maes/update_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/form_validators/update_garden_form_validator.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"

namespace update_garden {

struct ValidateFormStep {
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateGardenFormMolder> UpdateGardenFormMolder;
  // Dereferenced in Act along with the other three members, so all four must be set before the
  // runner reaches this step.
  std::shared_ptr<form_validators::UpdateGardenFormValidator> UpdateGardenFormValidator;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateGardenMaeIn& in,
                          maes::UpdateGardenMaeOut& out) const;

  TAVORO_FIELDS(GardenFetcher, Maestro, UpdateGardenFormMolder, UpdateGardenFormValidator)
};

}  // namespace update_garden
