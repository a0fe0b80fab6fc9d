/*
 * Declares the show_garden step whose Act puts garden tasks and their pagination into the
 * response, using a shared fetcher and hydrator.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_garden_mae_in.hpp"
#include "src/dat/maes/show_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/hydrators/garden_task_hydrator.hpp"

namespace show_garden {

struct AddGardenTasksToResponseStep {
  // Act dereferences this pointer and GardenTaskHydrator on each call, so both must be non-null
  // before the step runs.
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<hydrators::GardenTaskHydrator> GardenTaskHydrator;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowGardenMaeIn& in,
                          maes::ShowGardenMaeOut& out) const;

  TAVORO_FIELDS(GardenTaskFetcher, GardenTaskHydrator, Maestro)
};

}  // namespace show_garden
