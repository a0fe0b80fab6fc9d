/*
 * Declares the seed program edit form step: its Act, defined in configure_form.cpp, passes the
 * request, the response and the four shared collaborators held here to mae_kit::ConfigureEditForm
 * and returns whatever answer that call gives.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/edit_seed_program_mae_in.hpp"
#include "src/dat/maes/edit_seed_program_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/form_presenters/update_seed_program_form_presenter.hpp"
#include "src/srv/molders/update_seed_program_form_molder.hpp"

namespace edit_seed_program {

struct ConfigureForm {
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<molders::UpdateSeedProgramFormMolder> UpdateSeedProgramFormMolder;
  std::shared_ptr<form_presenters::UpdateSeedProgramFormPresenter> UpdateSeedProgramFormPresenter;

  // Act dereferences all four pointers without a check, so the fetcher, molder, presenter and
  // Maestro must each be set before the step is run.
  maestro::StepAnswer Act(const ctx::Context& c, maes::EditSeedProgramMaeIn& in,
                          maes::EditSeedProgramMaeOut& out) const;

  TAVORO_FIELDS(SeedProgramFetcher, Maestro, UpdateSeedProgramFormMolder,
                UpdateSeedProgramFormPresenter)
};

}  // namespace edit_seed_program
