#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_gardens_mae_in.hpp"
#include "src/dat/maes/list_gardens_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace list_gardens {

struct SetupBreadcrumbStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ListGardensMaeIn& in,
                          maes::ListGardensMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace list_gardens
