#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/edit_user_mae_in.hpp"
#include "src/dat/maes/edit_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace edit_user {

struct SetupBreadcrumbStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::EditUserMaeIn& in,
                          maes::EditUserMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace edit_user
