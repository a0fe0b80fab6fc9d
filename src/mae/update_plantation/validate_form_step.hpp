/*
 * Declares the form-check step of the plantation update action: a struct of shared pointers to the
 * form validator, plantation fetcher, form molder and maestro. Its Act receives the action's input
 * and output from the step runner and hands them, with these four services, to
 * mae_kit::ValidateUpdate. It keeps no other state.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_plantation_mae_in.hpp"
#include "src/dat/maes/update_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/form_validators/update_plantation_form_validator.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"

namespace update_plantation {

struct ValidateFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<molders::UpdatePlantationFormMolder> UpdatePlantationFormMolder;
  std::shared_ptr<form_validators::UpdatePlantationFormValidator> UpdatePlantationFormValidator;

  // Const, so one step object can serve repeated runs without its pointers changing; in and out
  // are writable.
  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdatePlantationMaeIn& in,
                          maes::UpdatePlantationMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PlantationFetcher, UpdatePlantationFormMolder,
                UpdatePlantationFormValidator)
};

}  // namespace update_plantation
