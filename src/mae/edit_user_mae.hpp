/*
 * Declares the edit_user action. Its Act moves the input into mae_kit::Run<EditUserMaeOut> with
 * three bound steps: AuthorizeStep, ConfigureForm and SetupBreadcrumbStep. It returns Run's pair
 * of output and error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/edit_user_mae_in.hpp"
#include "src/dat/maes/edit_user_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/edit_user/authorize_step.hpp"
#include "src/mae/edit_user/configure_form.hpp"
#include "src/mae/edit_user/setup_breadcrumb_step.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/molders/update_user_form_molder.hpp"

namespace mae {

// The edit_user action: hands its steps, in order, to the step runner.
struct EditUserMae {
  using In = maes::EditUserMaeIn;
  using Out = maes::EditUserMaeOut;

  // Members and the TAVORO_FIELDS list are in alphabetical order; the order the steps run in comes
  // only from the Bind list in Act.
  std::shared_ptr<edit_user::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<edit_user::ConfigureForm> ConfigureForm;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<edit_user::SetupBreadcrumbStep> SetupBreadcrumbStep;
  std::shared_ptr<molders::UpdateUserFormMolder> UpdateUserFormMolder;
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;

  // Reordering the Bind list in Act changes the order the steps run in; AuthorizeStep is listed
  // ahead of ConfigureForm.
  std::pair<std::shared_ptr<maes::EditUserMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::EditUserMaeIn> in) const;

  TAVORO_FIELDS(AuthorizeStep, ConfigureForm, Maestro, SetupBreadcrumbStep, UpdateUserFormMolder,
                UserFetcher)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, EditUserMae);
