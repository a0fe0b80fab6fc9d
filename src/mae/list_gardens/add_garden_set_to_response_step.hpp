/*
 * Declares the list_gardens step that holds a garden fetcher, hydrator, presenter and a Maestro,
 * each behind a shared pointer, and whose const Act takes the context plus the action's input and
 * output by reference.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_gardens_mae_in.hpp"
#include "src/dat/maes/list_gardens_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/hydrators/garden_hydrator.hpp"
#include "src/srv/presenters/garden_presenter.hpp"

namespace list_gardens {

struct AddGardenSetToResponseStep {
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<hydrators::GardenHydrator> GardenHydrator;
  std::shared_ptr<presenters::GardenPresenter> GardenPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Act is const, but in and out are non-const references, so any change it makes lands in the
  // caller's objects, not in the step.
  maestro::StepAnswer Act(const ctx::Context& c, maes::ListGardensMaeIn& in,
                          maes::ListGardensMaeOut& out) const;

  TAVORO_FIELDS(GardenFetcher, GardenHydrator, GardenPresenter, Maestro)
};

}  // namespace list_gardens
