// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/home/fetch_counts.hpp"

#include "src/srv/mae_kit/home_steps.hpp"

namespace home {

maestro::StepAnswer FetchCounts::Act(const ctx::Context& c, maes::HomeMaeIn& in,
                                     maes::HomeMaeOut& out) const {
  // Each CountInto ties one field of out.Response to the fetcher for that kind, seven in all, from
  // GardenCount to UserCount; the step's answer is whatever mae_kit::FetchCounts returns, and
  // every fetcher is dereferenced, so none may be null.
  return mae_kit::FetchCounts(
      c, in, out, mae_kit::CountInto(out.Response.GardenCount, *GardenFetcher),
      mae_kit::CountInto(out.Response.GardenTaskCount, *GardenTaskFetcher),
      mae_kit::CountInto(out.Response.PlantCount, *PlantFetcher),
      mae_kit::CountInto(out.Response.PlantTaskCount, *PlantTaskFetcher),
      mae_kit::CountInto(out.Response.PlantationCount, *PlantationFetcher),
      mae_kit::CountInto(out.Response.SeedProgramCount, *SeedProgramFetcher),
      mae_kit::CountInto(out.Response.UserCount, *UserFetcher));
}

}  // namespace home
