#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/perform_analyse_mae_in.hpp"
#include "src/dat/maes/perform_analyse_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace perform_analyse {

struct PerformStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::PerformAnalyseMaeIn& in,
                          maes::PerformAnalyseMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace perform_analyse
