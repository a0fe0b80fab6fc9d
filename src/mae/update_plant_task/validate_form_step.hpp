/*
 * Provides the plant-task form check for update_plant_task. Act dereferences its four members and
 * passes them to mae_kit::ValidateUpdate in the order validator, fetcher, molder, Maestro,
 * returning that call's StepAnswer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_plant_task_mae_in.hpp"
#include "src/dat/maes/update_plant_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/form_validators/update_plant_task_form_validator.hpp"
#include "src/srv/molders/update_plant_task_form_molder.hpp"

namespace update_plant_task {

struct ValidateFormStep {
  // Passed by reference into ValidateUpdate; the save step of this action passes a Maestro to
  // SaveUpdated too.
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<molders::UpdatePlantTaskFormMolder> UpdatePlantTaskFormMolder;
  std::shared_ptr<form_validators::UpdatePlantTaskFormValidator> UpdatePlantTaskFormValidator;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdatePlantTaskMaeIn& in,
                          maes::UpdatePlantTaskMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PlantTaskFetcher, UpdatePlantTaskFormMolder, UpdatePlantTaskFormValidator)
};

}  // namespace update_plant_task
