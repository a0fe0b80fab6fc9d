/*
 * Declares the show_plantation step whose Act forwards in and out to mae_kit::Authorize;
 * ShowPlantationMae binds it first.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_plantation_mae_in.hpp"
#include "src/dat/maes/show_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace show_plantation {

struct AuthorizeStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  // Act is const, and its answer comes straight from mae_kit::Authorize.
  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowPlantationMaeIn& in,
                          maes::ShowPlantationMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace show_plantation
