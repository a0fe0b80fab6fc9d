// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/create_garden/save_entity_step.hpp"

#include "src/srv/mae_kit/create_steps.hpp"

namespace create_garden {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::CreateGardenMaeIn& in,
                                        maes::CreateGardenMaeOut& out) const {
  return mae_kit::SaveCreated(c, in, out, out.Response.Garden, *CreateGardenFormMolder,
                              *GardenHandler, *EventHandler, *Maestro, FilesUploader.get());
}

}  // namespace create_garden
