/*
 * Declares the delete step of the delete_plant action, which keeps the plant fetcher, plant
 * handler and Maestro for the shared delete helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_plant_mae_in.hpp"
#include "src/dat/maes/delete_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/handlers/plant_handler.hpp"

namespace delete_plant {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<handlers::PlantHandler> PlantHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Passes c, in, out and the three dereferenced services to mae_kit::DeleteEntity, and returns
  // its answer unchanged.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DeletePlantMaeIn& in,
                          maes::DeletePlantMaeOut& out) const;

  TAVORO_FIELDS(PlantFetcher, PlantHandler, Maestro)
};

}  // namespace delete_plant
