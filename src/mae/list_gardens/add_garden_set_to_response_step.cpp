// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/list_gardens/add_garden_set_to_response_step.hpp"

#include "src/srv/mae_kit/list_steps.hpp"

namespace list_gardens {

maestro::StepAnswer AddGardenSetToResponseStep::Act(const ctx::Context& c,
                                                    maes::ListGardensMaeIn& in,
                                                    maes::ListGardensMaeOut& out) const {
  // Fills out.Response.Gardens and out.Response.GardensPagination through the garden fetcher,
  // hydrator and presenter and the Maestro, each dereferenced without a check; the answer from
  // AddSetToResponse is returned unchanged.
  return mae_kit::AddSetToResponse(c, in, out, out.Response.Gardens, out.Response.GardensPagination,
                                   *GardenFetcher, *GardenHydrator, *GardenPresenter, *Maestro);
}

}  // namespace list_gardens
