/*
 * Declares the saving step of the create-plant action. Its Act calls mae_kit::SaveCreated with the
 * input, the output, the output's Response.Plant field, and the molder, plant handler, event
 * handler and Maestro it holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_plant_mae_in.hpp"
#include "src/dat/maes/create_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "src/srv/molders/create_plant_form_molder.hpp"

namespace create_plant {

struct SaveEntityStep {
  std::shared_ptr<molders::CreatePlantFormMolder> CreatePlantFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantHandler> PlantHandler;

  // Dereferences all four members, so each must be set. They are passed as molder, plant handler,
  // event handler, Maestro, unlike their alphabetical declaration order.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreatePlantMaeIn& in,
                          maes::CreatePlantMaeOut& out) const;

  TAVORO_FIELDS(CreatePlantFormMolder, EventHandler, Maestro, PlantHandler)
};

}  // namespace create_plant
