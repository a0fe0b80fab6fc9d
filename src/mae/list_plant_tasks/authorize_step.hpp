/*
 * Declares the list_plant_tasks authorization step; its Act forwards the context, input and output
 * to the shared authorize helper and returns that helper's answer unchanged.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/list_plant_tasks_mae_in.hpp"
#include "src/dat/maes/list_plant_tasks_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"

namespace list_plant_tasks {

struct AuthorizeStep {
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::ListPlantTasksMaeIn& in,
                          maes::ListPlantTasksMaeOut& out) const;

  TAVORO_FIELDS(Maestro)
};

}  // namespace list_plant_tasks
