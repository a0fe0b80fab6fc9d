#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/see_events_mae_in.hpp"
#include "src/dat/maes/see_events_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace see_events {

struct SeeStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::SeeEventsMaeIn& in,
                          maes::SeeEventsMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace see_events
