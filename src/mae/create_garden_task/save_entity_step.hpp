/*
 * Declares the save step of the create_garden_task action. Its Act passes the input, the output
 * and out.Response.GardenTask to the shared create-save routine, with the task form molder, the
 * task and event handlers and the step runner. Unlike the garden save step it holds no file
 * uploader, so no uploader argument is passed.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_garden_task_mae_in.hpp"
#include "src/dat/maes/create_garden_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/molders/create_garden_task_form_molder.hpp"

namespace create_garden_task {

struct SaveEntityStep {
  std::shared_ptr<molders::CreateGardenTaskFormMolder> CreateGardenTaskFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  std::shared_ptr<handlers::GardenTaskHandler> GardenTaskHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Returns the save routine's step answer unchanged.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateGardenTaskMaeIn& in,
                          maes::CreateGardenTaskMaeOut& out) const;

  // All four collaborators are listed, in declaration order, which is alphabetical.
  TAVORO_FIELDS(CreateGardenTaskFormMolder, EventHandler, GardenTaskHandler, Maestro)
};

}  // namespace create_garden_task
