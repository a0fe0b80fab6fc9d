/*
 * Declares the validation step of the create_garden action. Its Act passes the input, the output,
 * the garden form validator and the step runner to the shared form-validation routine.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_garden_mae_in.hpp"
#include "src/dat/maes/create_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/create_garden_form_validator.hpp"

namespace create_garden {

struct ValidateFormStep {
  std::shared_ptr<form_validators::CreateGardenFormValidator> CreateGardenFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Returns the validation routine's step answer unchanged.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateGardenMaeIn& in,
                          maes::CreateGardenMaeOut& out) const;

  TAVORO_FIELDS(CreateGardenFormValidator, Maestro)
};

}  // namespace create_garden
