/*
 * Declares the show_plant step whose Act calls mae_kit::FetchEvents with mdl::Plant and this event
 * fetcher; it is the last step ShowPlantMae binds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_plant_mae_in.hpp"
#include "src/dat/maes/show_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/event_fetcher.hpp"

namespace show_plant {

struct FetchEventsStep {
  // Act dereferences this pointer, so it must be set before the step runs.
  std::shared_ptr<fetchers::EventFetcher> EventFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                          maes::ShowPlantMaeOut& out) const;

  TAVORO_FIELDS(EventFetcher, Maestro)
};

}  // namespace show_plant
