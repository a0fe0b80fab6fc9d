#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/new_plantation_mae_in.hpp"
#include "src/dat/maes/new_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace new_plantation {

struct AuthorizeStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::NewPlantationMaeIn& in,
                          maes::NewPlantationMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace new_plantation
