// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/delete_garden/delete_entity_step.hpp"

#include "src/srv/mae_kit/delete_steps.hpp"

namespace delete_garden {

maestro::StepAnswer DeleteEntityStep::Act(const ctx::Context& c, maes::DeleteGardenMaeIn& in,
                                          maes::DeleteGardenMaeOut& out) const {
  return mae_kit::DeleteEntity(c, in, out, *GardenFetcher, *GardenHandler, *Maestro);
}

}  // namespace delete_garden
