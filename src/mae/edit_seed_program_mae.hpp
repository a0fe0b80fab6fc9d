/*
 * Declares the edit_seed_program action. Its Act moves the input into
 * mae_kit::Run<EditSeedProgramMaeOut> with three bound steps, AuthorizeStep, then ConfigureForm,
 * then SetupBreadcrumbStep. It returns Run's pair of output pointer and error to the caller.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_seed_program_mae_in.hpp"
#include "src/dat/maes/edit_seed_program_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_seed_program/authorize_step.hpp"
#include "src/mae/edit_seed_program/configure_form.hpp"
#include "src/mae/edit_seed_program/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/seed_program_fetcher.hpp"
#include "src/srv/molders/update_seed_program_form_molder.hpp"

namespace mae {

// The edit_seed_program action: hands its steps, in order, to the step runner.
struct EditSeedProgramMae {
  using In = maes::EditSeedProgramMaeIn;
  using Out = maes::EditSeedProgramMaeOut;

  // Members and the TAVORO_FIELDS list are in alphabetical order, so their order says nothing
  // about run order; that comes only from the Bind list in Act.
  std::shared_ptr<edit_seed_program::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<edit_seed_program::ConfigureForm> ConfigureForm;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<fetchers::SeedProgramFetcher> SeedProgramFetcher;
  std::shared_ptr<edit_seed_program::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdateSeedProgramFormMolder> UpdateSeedProgramFormMolder;

  // The input shared pointer is taken by value and moved into Run; reordering the Bind calls
  // changes which step runs first.
  std::pair<std::shared_ptr<maes::EditSeedProgramMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditSeedProgramMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, Maestro, SeedProgramFetcher, SetupBreadcrumbStep,
                UpdateSeedProgramFormMolder)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditSeedProgramMae);
