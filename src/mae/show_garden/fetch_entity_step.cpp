// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden/fetch_entity_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden {

maestro::StepAnswer FetchEntityStep::Act(const ctx::Context& c, maes::ShowGardenMaeIn& in,
                                         maes::ShowGardenMaeOut& out) const {
  return mae_kit::FetchEntity(c, in, out, out.Response.Garden, *GardenFetcher, *GardenHydrator);
}

}  // namespace show_garden
