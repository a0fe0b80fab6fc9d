#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/home_mae_in.hpp"
#include "src/dat/maes/home_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/home/fetch_counts.hpp"

namespace mae {

// The home action: hands its steps, in order, to the step runner.
struct HomeMae {
  using In = maes::HomeMaeIn;
  using Out = maes::HomeMaeOut;

  std::shared_ptr<home::FetchCounts> FetchCounts;
  std::shared_ptr<maestro::Maestro> Maestro;

  std::pair<std::shared_ptr<maes::HomeMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::HomeMaeIn> in) const;

  TAVORO_FIELDS(FetchCounts, Maestro)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, HomeMae);
