/*
 * Declares the delete step of the delete_plantation action: a holder for the plantation fetcher,
 * plantation handler and Maestro used by the shared delete helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_plantation_mae_in.hpp"
#include "src/dat/maes/delete_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/handlers/plantation_handler.hpp"

namespace delete_plantation {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Dereferences each stored pointer when forwarding to mae_kit::DeleteEntity, so all three must
  // be set before the first call.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DeletePlantationMaeIn& in,
                          maes::DeletePlantationMaeOut& out) const;

  TAVORO_FIELDS(PlantationFetcher, PlantationHandler, Maestro)
};

}  // namespace delete_plantation
