/*
 * Declares the single step of the overview_storage action; its Act forwards the context, input and
 * output to mae_kit::Nothing and returns that answer unchanged.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/overview_storage_mae_in.hpp"
#include "src/dat/maes/overview_storage_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace overview_storage {

struct OverviewStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::OverviewStorageMaeIn& in,
                          maes::OverviewStorageMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace overview_storage
