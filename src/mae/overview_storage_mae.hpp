#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/overview_storage_mae_in.hpp"
#include "src/dat/maes/overview_storage_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/overview_storage/overview_step.hpp"

namespace mae {

// The overview_storage action: hands its steps, in order, to the step runner.
struct OverviewStorageMae {
  using In = maes::OverviewStorageMaeIn;
  using Out = maes::OverviewStorageMaeOut;

  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<overview_storage::OverviewStep> OverviewStep;

  std::pair<std::shared_ptr<maes::OverviewStorageMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::OverviewStorageMaeIn> in) const;

  TAVORO_FIELDS(Maestro, OverviewStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, OverviewStorageMae);
