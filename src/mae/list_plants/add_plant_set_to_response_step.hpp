/*
 * Declares the list_plants step that adds a set of plants to the response, holding the plant
 * fetcher, hydrator, presenter and Maestro that its Act passes, dereferenced, to the shared list
 * helper with out.Response.Plants and PlantsPagination.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_plants_mae_in.hpp"
#include "src/dat/maes/list_plants_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plant_fetcher.hpp"
#include "src/srv/hydrators/plant_hydrator.hpp"
#include "src/srv/presenters/plant_presenter.hpp"

namespace list_plants {

// All four handles must be non-null before Act, since it dereferences each.
struct AddPlantSetToResponseStep {
  std::shared_ptr<fetchers::PlantFetcher> PlantFetcher;
  std::shared_ptr<hydrators::PlantHydrator> PlantHydrator;
  std::shared_ptr<presenters::PlantPresenter> PlantPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ListPlantsMaeIn& in,
                          maes::ListPlantsMaeOut& out) const;

  TAVORO_FIELDS(PlantFetcher, PlantHydrator, PlantPresenter, Maestro)
};

}  // namespace list_plants
