/*
 * Declares the delete_plantation action. Its Act passes the context, the moved input and two bound
 * steps, AuthorizeStep then DeleteEntityStep, to mae_kit::Run. It returns the output pointer and
 * error that Run yields.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_plantation_mae_in.hpp"
#include "src/dat/maes/delete_plantation_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_plantation/authorize_step.hpp"
#include "src/mae/delete_plantation/delete_entity_step.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/handlers/plantation_handler.hpp"

namespace mae {

// The delete_plantation action: hands its steps, in order, to the step runner.
struct DeletePlantationMae {
  using In = maes::DeletePlantationMaeIn;
  using Out = maes::DeletePlantationMaeOut;

  std::shared_ptr<delete_plantation::AuthorizeStep> AuthorizeStep;
  // Bound second, after AuthorizeStep. The fetcher, handler and Maestro below are the same kinds
  // of service this step holds.
  std::shared_ptr<delete_plantation::DeleteEntityStep> DeleteEntityStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;

  // Returns the output and the error side by side in one pair.
  std::pair<std::shared_ptr<maes::DeletePlantationMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeletePlantationMaeIn> in) const;

  // Mirrors the members in their name-sorted declaration order.
  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, Maestro, PlantationFetcher, PlantationHandler)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DeletePlantationMae);
