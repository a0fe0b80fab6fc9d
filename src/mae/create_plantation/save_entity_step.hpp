/*
 * Declares the saving step of the create-plantation action. Its Act passes the input, the output
 * and out.Response.Plantation to mae_kit::SaveCreated, followed by the plantation form molder,
 * plantation handler, event handler and Maestro.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_plantation_mae_in.hpp"
#include "src/dat/maes/create_plantation_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/plantation_handler.hpp"
#include "src/srv/molders/create_plantation_form_molder.hpp"

namespace create_plantation {

struct SaveEntityStep {
  std::shared_ptr<molders::CreatePlantationFormMolder> CreatePlantationFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantationHandler> PlantationHandler;

  // All four members are dereferenced in the call, so each must be set beforehand.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreatePlantationMaeIn& in,
                          maes::CreatePlantationMaeOut& out) const;

  TAVORO_FIELDS(CreatePlantationFormMolder, EventHandler, Maestro, PlantationHandler)
};

}  // namespace create_plantation
