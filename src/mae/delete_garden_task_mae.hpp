/*
 * Declares the delete_garden_task action. Its Act moves the shared input into mae_kit::Run
 * together with AuthorizeStep and DeleteEntityStep, bound in that order. It returns whatever pair
 * of output pointer and error the runner gives back.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/delete_garden_task_mae_in.hpp"
#include "src/dat/maes/delete_garden_task_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/delete_garden_task/authorize_step.hpp"
#include "src/mae/delete_garden_task/delete_entity_step.hpp"
#include "src/srv/fetchers/garden_task_fetcher.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"

namespace mae {

// The delete_garden_task action: hands its steps, in order, to the step runner.
struct DeleteGardenTaskMae {
  using In = maes::DeleteGardenTaskMaeIn;
  using Out = maes::DeleteGardenTaskMaeOut;

  // Listed before DeleteEntityStep in the runner's step list, so the authorize check comes first.
  std::shared_ptr<delete_garden_task::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<delete_garden_task::DeleteEntityStep> DeleteEntityStep;
  std::shared_ptr<fetchers::GardenTaskFetcher> GardenTaskFetcher;
  std::shared_ptr<handlers::GardenTaskHandler> GardenTaskHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  std::pair<std::shared_ptr<maes::DeleteGardenTaskMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::DeleteGardenTaskMaeIn> in) const;

  // Names the same members in the same order as declared; the members are sorted by name.
  TAVORO_FIELDS(AuthorizeStep, DeleteEntityStep, GardenTaskFetcher, GardenTaskHandler, Maestro)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, DeleteGardenTaskMae);
