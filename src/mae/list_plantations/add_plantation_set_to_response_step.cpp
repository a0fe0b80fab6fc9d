// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_plantations/add_plantation_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_plantations {

// Each of the four pointer members is dereferenced here, so none may be empty when Act is called.
maestro::StepAnswer AddPlantationSetToResponseStep::Act(const ctx::Context& c,
                                                        maes::ListPlantationsMaeIn& in,
                                                        maes::ListPlantationsMaeOut& out) const {
  // Plantations and PlantationsPagination are both members of out.Response, so one call gets both
  // the list slot and its paging slot.
  return mae_kit::AddSetToResponse(c, in, out, out.Response.Plantations,
                                   out.Response.PlantationsPagination, *PlantationFetcher,
                                   *PlantationHydrator, *PlantationPresenter, *Maestro);
}

}  // namespace list_plantations
