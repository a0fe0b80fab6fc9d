// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/update_plantation/save_entity_step.hpp"

#include "src/srv/mae_kit/update_steps.hpp"

namespace update_plantation {

// Does all its work through mae_kit::SaveUpdated; each of the five members is dereferenced here,
// so every one must be set before Act runs, since dereferencing an empty shared pointer is
// undefined.
maestro::StepAnswer SaveEntityStep::Act(const ctx::Context& c, maes::UpdatePlantationMaeIn& in,
                                        maes::UpdatePlantationMaeOut& out) const {
  // out.Response.Plantation is handed over as the plantation field of the output, next to the
  // fetcher, molder and handlers for the same kind.
  return mae_kit::SaveUpdated(c, in, out, out.Response.Plantation, *PlantationFetcher,
                              *UpdatePlantationFormMolder, *PlantationHandler, *EventHandler,
                              *Maestro);
}

}  // namespace update_plantation
