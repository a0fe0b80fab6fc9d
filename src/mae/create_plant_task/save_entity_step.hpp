/*
 * Declares the saving step of the create-plant-task action. Its Act hands the input, the output
 * and the output's Response.PlantTask field to mae_kit::SaveCreated, along with the four
 * collaborators it holds.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_plant_task_mae_in.hpp"
#include "src/dat/maes/create_plant_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/plant_task_handler.hpp"
#include "src/srv/molders/create_plant_task_form_molder.hpp"

namespace create_plant_task {

struct SaveEntityStep {
  std::shared_ptr<molders::CreatePlantTaskFormMolder> CreatePlantTaskFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<handlers::PlantTaskHandler> PlantTaskHandler;

  // Dereferences every member, so none may be null when the step runs. The arguments go in the
  // order molder, plant-task handler, event handler, Maestro.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreatePlantTaskMaeIn& in,
                          maes::CreatePlantTaskMaeOut& out) const;

  TAVORO_FIELDS(CreatePlantTaskFormMolder, EventHandler, Maestro, PlantTaskHandler)
};

}  // namespace create_plant_task
