// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/fetcher_services.hpp"

// Explicit instantiation definition of the part's wiring, which the header's extern declaration
// sends every includer to.
template struct container::PartWiring<container::FetcherServices>;

// Nine definitions, one per fetcher field type in list order, each paired with an extern line in
// fetcher_services.hpp.
template struct container::FieldWiring<std::shared_ptr<fetchers::EventFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::Fetchers>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::GardenFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::GardenTaskFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::PlantFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::PlantTaskFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::PlantationFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::SeedProgramFetcher>>;
template struct container::FieldWiring<std::shared_ptr<fetchers::UserFetcher>>;
