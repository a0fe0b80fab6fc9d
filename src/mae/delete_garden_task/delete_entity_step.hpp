/*
 * Declares the delete step of the delete_garden_task action. It holds the garden-task fetcher, the
 * garden-task handler and Maestro, and hands all three to the shared delete helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_garden_task_mae_in.hpp"
#include "src/dat/maes/delete_garden_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"

namespace delete_garden_task {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<handlers::GardenTaskHandler> GardenTaskHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Dereferences all three pointers when calling mae_kit::DeleteEntity, so each must be non-null
  // before Act runs.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DeleteGardenTaskMaeIn& in,
                          maes::DeleteGardenTaskMaeOut& out) const;

  TAVORO_FIELDS(GardenTaskFetcher, GardenTaskHandler, Maestro)
};

}  // namespace delete_garden_task
