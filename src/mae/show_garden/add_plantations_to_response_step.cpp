// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/show_garden/add_plantations_to_response_step.hpp"

#include "src/srv/mae_kit/show_steps.hpp"

namespace show_garden {

// Fills out.Response.Plantations and PlantationsPagination; PlantationFetcher and
// PlantationHydrator must both be non-null, since Act dereferences them.
maestro::StepAnswer AddPlantationsToResponseStep::Act(const ctx::Context& c,
                                                      maes::ShowGardenMaeIn& in,
                                                      maes::ShowGardenMaeOut& out) const {
  // Uses the same helper and the same mdl::Garden type argument as the garden-task step; only the
  // target fields and the fetcher and hydrator pair differ.
  return mae_kit::AddRelatedToResponse<mdl::Garden>(c, in, out, out.Response.Plantations,
                                                    out.Response.PlantationsPagination,
                                                    *PlantationFetcher, *PlantationHydrator);
}

}  // namespace show_garden
