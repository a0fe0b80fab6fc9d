// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plantation/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_plantation {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeletePlantationMaeIn& in,
                                          maes::DeletePlantationMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *PlantationFetcher, *PlantationHandler, *Maestro);
}

}  // namespace delete_plantation
