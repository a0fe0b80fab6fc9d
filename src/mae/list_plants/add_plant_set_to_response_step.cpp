// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plants/add_plant_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_plants {

maestro::StepAnswer AddPlantSetToResponseStep::Act(const ctx::Context& c, maes::ListPlantsMaeIn& in,
                                                   maes::ListPlantsMaeOut& out) const {
  return mae_kit::AddSetToResponse(c, in, out, out.Response.Plants, out.Response.PlantsPagination,
                                   *PlantFetcher, *PlantHydrator, *PlantPresenter, *Maestro);
}

}  // namespace list_plants
