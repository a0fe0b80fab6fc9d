// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/searcher_services.hpp"

// Compiles Construct, Inject, ServiceByName and Clear for the searcher list once, here; the
// header's extern declaration keeps other includers from compiling them again.
template struct container::PartWiring<container::SearcherServices>;

// One explicit instantiation per searcher field type, each matching an extern line in the header.
template struct container::FieldWiring<std::shared_ptr<searchers::GardenSearcher>>;
template struct container::FieldWiring<std::shared_ptr<searchers::GardenTaskSearcher>>;
template struct container::FieldWiring<std::shared_ptr<searchers::PlantSearcher>>;
template struct container::FieldWiring<std::shared_ptr<searchers::PlantTaskSearcher>>;
template struct container::FieldWiring<std::shared_ptr<searchers::PlantationSearcher>>;
template struct container::FieldWiring<std::shared_ptr<searchers::SeedProgramSearcher>>;
template struct container::FieldWiring<std::shared_ptr<searchers::UserSearcher>>;
