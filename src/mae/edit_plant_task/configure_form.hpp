/*
 * Declares the plant task edit form step: its Act, defined in configure_form.cpp, passes the
 * request, the response and the four shared collaborators held here to mae_kit::ConfigureEditForm
 * and returns that call's answer.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/edit_plant_task_mae_in.hpp"
#include "src/dat/maes/edit_plant_task_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_task_fetcher.hpp"
#include "src/srv/form_presenters/update_plant_task_form_presenter.hpp"
#include "src/srv/molders/update_plant_task_form_molder.hpp"

namespace edit_plant_task {

struct ConfigureForm {
  std::shared_ptr<fetchers::PlantTaskFetcher> PlantTaskFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdatePlantTaskFormMolder> UpdatePlantTaskFormMolder;
  std::shared_ptr<form_presenters::UpdatePlantTaskFormPresenter> UpdatePlantTaskFormPresenter;

  // Each of the four pointers is dereferenced in Act without a check, so all of them must be set
  // before the step is run.
  maestro::StepAnswer Act(const ctx::Context& c, maes::EditPlantTaskMaeIn& in,
                          maes::EditPlantTaskMaeOut& out) const;

  TAVORO_FIELDS(PlantTaskFetcher, Maestro, UpdatePlantTaskFormMolder, UpdatePlantTaskFormPresenter)
};

}  // namespace edit_plant_task
