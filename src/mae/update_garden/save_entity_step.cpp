// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_garden/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_garden {

maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdateGardenMaeIn& in,
                                        maes::UpdateGardenMaeOut& out) const {
  // FilesUploader goes in through get() while every other dependency is dereferenced, so the
  // uploader reaches SaveUpdated as a raw pointer that is not dereferenced here; the other
  // dependencies must be non-null.
  return mae_kit::SaveUpdated(c, in, out, out.Response.Garden, *GardenFetcher,
                              *UpdateGardenFormMolder, *GardenHandler, *EventHandler, *Maestro,
                              FilesUploader.get());
}

}  // namespace update_garden
