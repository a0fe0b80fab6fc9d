/*
 * Declares the save step of the create_garden action. Its Act passes the action's input and
 * output, with out.Response.Garden as the entity, to the shared create-save routine. The form
 * molder, the garden and event handlers, the step runner and the file uploader held here go with
 * it.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/create_garden_mae_in.hpp"
#include "src/dat/maes/create_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/uploader/files_uploader.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/molders/create_garden_form_molder.hpp"

namespace create_garden {

struct SaveEntityStep {
  std::shared_ptr<molders::CreateGardenFormMolder> CreateGardenFormMolder;
  std::shared_ptr<handlers::EventHandler> EventHandler;
  // This is passed on as a raw pointer, so the save routine receives null when it is unset.
  std::shared_ptr<uploader::FilesUploader> FilesUploader;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Returns the save routine's step answer unchanged.
  maestro::StepAnswer Act(const ctx::Context& c, maes::CreateGardenMaeIn& in,
                          maes::CreateGardenMaeOut& out) const;

  // All five collaborators are listed, in declaration order, which is alphabetical.
  TAVORO_FIELDS(CreateGardenFormMolder, EventHandler, FilesUploader, GardenHandler, Maestro)
};

}  // namespace create_garden
