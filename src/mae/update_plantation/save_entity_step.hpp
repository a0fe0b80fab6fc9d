/*
 * Declares the save step of the plantation update action, a struct whose only state is shared
 * pointers to the services the save needs. Act, which the step runner calls with the action's
 * input and output, passes these services on to mae_kit::SaveUpdated. The reflection macro at the
 * end names the same members so they can be reached by name.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_plantation_mae_in.hpp"
#include "src/dat/maes/update_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/molders/update_plantation_form_molder.hpp"

namespace update_plantation {

struct SaveEntityStep {
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;
  std::shared_ptr<molders::UpdatePlantationFormMolder> UpdatePlantationFormMolder;

  // Being const, Act reads the service pointers but never reseats them, while in and out are taken
  // by writable reference.
  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdatePlantationMaeIn& in,
                          maes::UpdatePlantationMaeOut& out) const;

  // Names every member above in the same alphabetical order as they are declared.
  TAVORO_FIELDS(EventHandler, Maestro, PlantationFetcher, PlantationHandler,
                UpdatePlantationFormMolder)
};

}  // namespace update_plantation
