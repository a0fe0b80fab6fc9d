// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowPlantMaeIn& in,
                                         maes::ShowPlantMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.Plant, *PlantFetcher, *PlantHydrator);
}

}  // namespace show_plant
