// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plantation/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plantation {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowPlantationMaeIn& in,
                                         maes::ShowPlantationMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.Plantation, *PlantationFetcher,
                              *PlantationHydrator);
}

}  // namespace show_plantation
