/*
 * Provides the garden-task form check used by update_garden_task. Act dereferences all four
 * members and passes them to mae_kit::ValidateUpdate as validator, fetcher, molder, Maestro, an
 * order that differs from the alphabetical declaration order here.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_garden_task_mae_in.hpp"
#include "src/dat/maes/update_garden_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/form_validators/update_garden_task_form_validator.hpp"
#include "src/srv/molders/update_garden_task_form_molder.hpp"

namespace update_garden_task {

struct ValidateFormStep {
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateGardenTaskFormMolder> UpdateGardenTaskFormMolder;
  std::shared_ptr<form_validators::UpdateGardenTaskFormValidator> UpdateGardenTaskFormValidator;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateGardenTaskMaeIn& in,
                          maes::UpdateGardenTaskMaeOut& out) const;

  // Names each member above in declaration order; keep it matched when members are added or
  // removed.
  TAVORO_FIELDS(GardenTaskFetcher, Maestro, UpdateGardenTaskFormMolder,
                UpdateGardenTaskFormValidator)
};

}  // namespace update_garden_task
