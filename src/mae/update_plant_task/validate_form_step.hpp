#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_plant_task_mae_in.hpp"
#include "src/dat/maes/update_plant_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/update_plant_task_form_validator.hpp"

namespace update_plant_task {

struct ValidateFormStep {
  std::shared_ptr<form_validators::UpdatePlantTaskFormValidator> UpdatePlantTaskFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdatePlantTaskMaeIn& in,
                          maes::UpdatePlantTaskMaeOut& out) const;

  TAVORO_FIELDS(UpdatePlantTaskFormValidator, Maestro)
};

}  // namespace update_plant_task
