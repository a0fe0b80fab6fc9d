// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/stringer_services.hpp"

// The stringer list's Construct, Inject, ServiceByName and Clear are instantiated here and nowhere
// else.
template struct container::PartWiring<container::StringerServices>;

// Nine FieldWiring instantiations, one per stringer field, including the Stringers field, each
// paired with an extern line in the header.
template struct container::FieldWiring<std::shared_ptr<stringers::EventStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::GardenStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::GardenTaskStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::PlantStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::PlantTaskStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::PlantationStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::SeedProgramStringer>>;
template struct container::FieldWiring<std::shared_ptr<stringers::Stringers>>;
template struct container::FieldWiring<std::shared_ptr<stringers::UserStringer>>;
