/*
 * Declares the delete_plant action. Its Act runs AuthorizeStep and then DeleteEntityStep through
 * mae_kit::Run, and returns the resulting output pointer and error as a pair.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_plant_mae_in.hpp"
#include "src/dat/maes/delete_plant_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_plant/authorize_step.hpp"
#include "src/mae/delete_plant/delete_entity_step.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/handlers/plant_handler.hpp"

namespace mae {

// The delete_plant action: hands its steps, in order, to the step runner.
struct DeletePlantMae {
  using In = maes::DeletePlantMaeIn;
  using Out = maes::DeletePlantMaeOut;

  std::shared_ptr<delete_plant::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<delete_plant::DeleteEntityStep> DeleteEntityStep;
  // Maestro sorts ahead of the plant services here, because every member list in these structs is
  // kept in name order.
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<handlers::PlantHandler> PlantHandler;

  // Takes the input as a shared pointer by value, so it can be moved into the runner.
  std::pair<std::shared_ptr<maes::DeletePlantMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeletePlantMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, Maestro, PlantFetcher, PlantHandler)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DeletePlantMae);
