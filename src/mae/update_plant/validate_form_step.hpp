/*
 * Provides the plant form check for update_plant. Its Act passes the validator, plant fetcher,
 * form molder and Maestro to mae_kit::ValidateUpdate and returns the resulting StepAnswer to the
 * runner.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_plant_mae_in.hpp"
#include "src/dat/maes/update_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/form_validators/update_plant_form_validator.hpp"
#include "src/srv/molders/update_plant_form_molder.hpp"

namespace update_plant {

struct ValidateFormStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  // The plant save step of the same action also takes a fetcher of this type, through its own
  // pointer.
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<molders::UpdatePlantFormMolder> UpdatePlantFormMolder;
  std::shared_ptr<form_validators::UpdatePlantFormValidator> UpdatePlantFormValidator;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdatePlantMaeIn& in,
                          maes::UpdatePlantMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PlantFetcher, UpdatePlantFormMolder, UpdatePlantFormValidator)
};

}  // namespace update_plant
