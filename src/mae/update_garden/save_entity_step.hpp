/*
 * Provides the garden save step, last in the update_garden action. Its Act passes the response's
 * Garden slot to mae_kit::SaveUpdated, along with the fetcher, form molder, garden handler, event
 * handler and Maestro, each dereferenced, plus the uploader as a raw pointer. It returns that
 * call's StepAnswer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/update_garden_mae_in.hpp"
#include "src/dat/maes/update_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/uploader/files_uploader.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/molders/update_garden_form_molder.hpp"

namespace update_garden {

struct SaveEntityStep {
  std::shared_ptr<handlers::EventHandler> EventHandler;
  // Among the save steps shown, only the garden one carries an uploader.
  std::shared_ptr<uploader::FilesUploader> FilesUploader;
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateGardenFormMolder> UpdateGardenFormMolder;

  maestro::StepAnswer Act(const ctx::Context& c, maes::UpdateGardenMaeIn& in,
                          maes::UpdateGardenMaeOut& out) const;

  TAVORO_FIELDS(EventHandler, FilesUploader, GardenFetcher, GardenHandler, Maestro,
                UpdateGardenFormMolder)
};

}  // namespace update_garden
