/*
 * Bundles the seven kinds' presenters, each a shared pointer to the EntityPresenter of that kind,
 * so code holding Presenters reaches any kind's list columns, cells, filters and search drawing by
 * member name.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/srv/presenters/garden_presenter.hpp"
#include "src/srv/presenters/garden_task_presenter.hpp"
#include "src/srv/presenters/plant_presenter.hpp"
#include "src/srv/presenters/plant_task_presenter.hpp"
#include "src/srv/presenters/plantation_presenter.hpp"
#include "src/srv/presenters/seed_program_presenter.hpp"
#include "src/srv/presenters/user_presenter.hpp"
#include "src/lib/reflect/fields.hpp"

namespace presenters {

// Every kind's presenter, each under its own name.
struct Presenters {
  std::shared_ptr<presenters::GardenPresenter> GardenPresenter;
  std::shared_ptr<presenters::GardenTaskPresenter> GardenTaskPresenter;
  std::shared_ptr<presenters::PlantPresenter> PlantPresenter;
  std::shared_ptr<presenters::PlantTaskPresenter> PlantTaskPresenter;
  std::shared_ptr<presenters::PlantationPresenter> PlantationPresenter;
  std::shared_ptr<presenters::SeedProgramPresenter> SeedProgramPresenter;
  std::shared_ptr<presenters::UserPresenter> UserPresenter;

  // Lists the seven members in declaration order; a new kind's presenter goes both in the members
  // above and in this list.
  TAVORO_FIELDS(GardenPresenter, GardenTaskPresenter, PlantPresenter, PlantTaskPresenter, PlantationPresenter, SeedProgramPresenter, UserPresenter)
};

}  // namespace presenters
