// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_plant/add_plantations_to_response_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_plant {

// Fills the plant's Plantations and PlantationsPagination in out.Response; both PlantationFetcher
// and PlantationHydrator are dereferenced here, so neither may be null.
maestro::StepAnswer AddPlantationsToResponseStep::Act(const ctx::Context& c,
                                                      maes::ShowPlantMaeIn& in,
                                                      maes::ShowPlantMaeOut& out) const {
  // Differs from the show_garden plantation step only in the mdl::Plant type argument and in the
  // input and output types.
  return mae_kit::AddRelatedToResponse<mdl::Plant>(c, in, out, out.Response.Plantations,
                                                   out.Response.PlantationsPagination,
                                                   *PlantationFetcher, *PlantationHydrator);
}

}  // namespace show_plant
