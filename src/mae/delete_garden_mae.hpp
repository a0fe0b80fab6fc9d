/*
 * Declares the delete_garden action. Its Act moves the input into mae_kit::Run with AuthorizeStep
 * and then DeleteEntityStep, and returns the output pointer paired with an error. Besides the two
 * steps, it holds the garden fetcher, garden handler and Maestro.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_garden_mae_in.hpp"
#include "src/dat/maes/delete_garden_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_garden/authorize_step.hpp"
#include "src/mae/delete_garden/delete_entity_step.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/handlers/garden_handler.hpp"

namespace mae {

// The delete_garden action: hands its steps, in order, to the step runner.
struct DeleteGardenMae {
  using In = maes::DeleteGardenMaeIn;
  using Out = maes::DeleteGardenMaeOut;

  // Bound first in the list handed to mae_kit::Run, ahead of DeleteEntityStep.
  std::shared_ptr<delete_garden::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<delete_garden::DeleteEntityStep> DeleteEntityStep;
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  std::pair<std::shared_ptr<maes::DeleteGardenMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeleteGardenMaeIn> in) const;

  // Names the same members in the same order as declared above. The members are sorted by name,
  // not by the order the steps run.
  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, GardenFetcher, GardenHandler, Maestro)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DeleteGardenMae);
