/*
 * Declares the validation step of the create-garden-task action. The struct holds a garden-task
 * form validator and a Maestro, both as shared pointers. Its const Act takes the action's input
 * and output by non-const reference and returns a maestro::StepAnswer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_garden_task_mae_in.hpp"
#include "src/dat/maes/create_garden_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/create_garden_task_form_validator.hpp"

namespace create_garden_task {

struct ValidateFormStep {
  std::shared_ptr<form_validators::CreateGardenTaskFormValidator> CreateGardenTaskFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateGardenTaskMaeIn& in,
                          maes::CreateGardenTaskMaeOut& out) const;

  TAVORO_FIELDS(CreateGardenTaskFormValidator, Maestro)
};

}  // namespace create_garden_task
