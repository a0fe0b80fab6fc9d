#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_garden_mae_in.hpp"
#include "src/dat/maes/show_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace show_garden {

struct AuthorizeStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowGardenMaeIn& in,
                          maes::ShowGardenMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace show_garden
