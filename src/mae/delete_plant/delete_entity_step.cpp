// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_plant/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_plant {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeletePlantMaeIn& in,
                                          maes::DeletePlantMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *PlantFetcher, *PlantHandler, *Maestro);
}

}  // namespace delete_plant
