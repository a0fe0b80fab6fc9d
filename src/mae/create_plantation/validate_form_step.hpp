/*
 * Declares the validation step of the create-plantation action. Its Act forwards the context,
 * input and output to mae_kit::ValidateForm with the plantation form validator and Maestro it
 * holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_plantation_mae_in.hpp"
#include "src/dat/maes/create_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_validators/create_plantation_form_validator.hpp"

namespace create_plantation {

struct ValidateFormStep {
  std::shared_ptr<form_validators::CreatePlantationFormValidator> CreatePlantationFormValidator;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Dereferences both members, so neither may be null when called.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreatePlantationMaeIn& in,
                          maes::CreatePlantationMaeOut& out) const;

  TAVORO_FIELDS(CreatePlantationFormValidator, Maestro)
};

}  // namespace create_plantation
