// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_plantation/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_plantation {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreatePlantationMaeIn& in,
                                        maes::CreatePlantationMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.Plantation, *CreatePlantationFormMolder,
                              *PlantationHandler, *EventHandler, *Maestro);
}

}  // namespace create_plantation
