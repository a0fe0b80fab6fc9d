/*
 * Declares the show_plant step that puts plantations and their pagination into the response,
 * holding the fetcher and hydrator that its Act dereferences.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/show_plant_mae_in.hpp"
#include "src/dat/maes/show_plant_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/hydrators/plantation_hydrator.hpp"

namespace show_plant {

struct AddPlantationsToResponseStep {
  std::shared_ptr<maestro::Maestro> Maestro;
  // Must be non-null, along with PlantationHydrator; because it is held by a shared pointer, the
  // same fetcher may also be held elsewhere.
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<hydrators::PlantationHydrator> PlantationHydrator;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                          maes::ShowPlantMaeOut& out) const;

  TAVORO_FIELDS(Maestro, PlantationFetcher, PlantationHydrator)
};

}  // namespace show_plant
