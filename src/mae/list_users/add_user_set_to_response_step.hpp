/*
 * Declares the list_users step that adds a set of users to the response; its Act gives the user
 * fetcher, hydrator, presenter and Maestro held here, dereferenced, to the shared list helper
 * along with out.Response.Users and UsersPagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_users_mae_in.hpp"
#include "src/dat/maes/list_users_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/hydrators/user_hydrator.hpp"
#include "src/srv/presenters/user_presenter.hpp"

namespace list_users {

struct AddUserSetToResponseStep {
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;
  std::shared_ptr<hydrators::UserHydrator> UserHydrator;
  std::shared_ptr<presenters::UserPresenter> UserPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ListUsersMaeIn& in,
                          maes::ListUsersMaeOut& out) const;

  // Repeats each member in declaration order.
  TAVORO_FIELDS(UserFetcher, UserHydrator, UserPresenter, Maestro)
};

}  // namespace list_users
