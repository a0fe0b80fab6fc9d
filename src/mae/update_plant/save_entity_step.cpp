// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plant/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_plant {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdatePlantMaeIn& in,
                                        maes::UpdatePlantMaeOut& out) const {
  return mae_kit::SaveUpdated(c, in, out, out.Response.Plant, *PlantFetcher, *UpdatePlantFormMolder,
                              *PlantHandler, *EventHandler, *Maestro);
}

}  // namespace update_plant
