#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_garden_mae_in.hpp"
#include "src/dat/maes/update_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/update_garden_form_validator.hpp"

namespace update_garden {

struct ValidateFormStep {
  std::shared_ptr<form_validators::UpdateGardenFormValidator> UpdateGardenFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateGardenMaeIn& in,
                          maes::UpdateGardenMaeOut& out) const;

  TAVORO_FIELDS(UpdateGardenFormValidator, Maestro)
};

}  // namespace update_garden
