// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plant/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_plant {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreatePlantMaeIn& in,
                                        maes::CreatePlantMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.Plant, *CreatePlantFormMolder, *PlantHandler,
                              *EventHandler, *Maestro);
}

}  // namespace create_plant
