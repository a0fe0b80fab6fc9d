/*
 * Declares the delete step of the delete_garden action. It holds shared pointers to a garden
 * fetcher, a garden handler and a Maestro, which its Act draws on.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/delete_garden_mae_in.hpp"
#include "src/dat/maes/delete_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/garden_fetcher.hpp"
#include "src/srv/handlers/garden_handler.hpp"

namespace delete_garden {

struct DeleteEntityStep {
  std::shared_ptr<fetchers::GardenFetcher> GardenFetcher;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Returns a StepAnswer rather than the output itself. Results go into out, which is passed by
  // mutable reference.
  maestro::StepAnswer Act(const ctx::Context& c, maes::DeleteGardenMaeIn& in,
                          maes::DeleteGardenMaeOut& out) const;

  TAVORO_FIELDS(GardenFetcher, GardenHandler, Maestro)
};

}  // namespace delete_garden
