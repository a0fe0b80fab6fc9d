/*
 * Declares the list_plantations step that adds a set of plantations to the response; its Act
 * passes the fetcher, hydrator, presenter and Maestro held here to mae_kit::AddSetToResponse.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_plantations_mae_in.hpp"
#include "src/dat/maes/list_plantations_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/fetchers/plantation_fetcher.hpp"
#include "src/srv/hydrators/plantation_hydrator.hpp"
#include "src/srv/presenters/plantation_presenter.hpp"

namespace list_plantations {

struct AddPlantationSetToResponseStep {
  std::shared_ptr<fetchers::PlantationFetcher> PlantationFetcher;
  std::shared_ptr<hydrators::PlantationHydrator> PlantationHydrator;
  std::shared_ptr<presenters::PlantationPresenter> PlantationPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  // Act is const, yet the handles are shared pointers, so the fetcher and the other objects it
  // reaches through them are not const.
  maestro::StepAnswer Act(const ctx::Context& c, maes::ListPlantationsMaeIn& in,
                          maes::ListPlantationsMaeOut& out) const;

  TAVORO_FIELDS(PlantationFetcher, PlantationHydrator, PlantationPresenter, Maestro)
};

}  // namespace list_plantations
