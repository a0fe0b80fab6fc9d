/*
 * Declares the delete step of the delete_user action, holding the user fetcher, user handler and
 * Maestro for the shared delete helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_user_mae_in.hpp"
#include "src/dat/maes/delete_user_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/user_fetcher.hpp"
#include "src/srv/handlers/user_handler.hpp"

namespace delete_user {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::UserFetcher> UserFetcher;
  std::shared_ptr<handlers::UserHandler> UserHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Calls mae_kit::DeleteEntity with all three services dereferenced, so none of them may be null.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DeleteUserMaeIn& in,
                          maes::DeleteUserMaeOut& out) const;

  TAVORO_FIELDS(UserFetcher, UserHandler, Maestro)
};

}  // namespace delete_user
