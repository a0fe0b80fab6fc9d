// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/relationer_services.hpp"

// Explicit instantiation definition of PartWiring for RelationerServices, the one the header's
// extern line points at.
template struct container::PartWiring<container::RelationerServices>;

// Eight FieldWiring instantiations, one per TAVORO_RELATIONER_SERVICES entry, written out rather
// than generated, so they must be edited along with the macro and the header's extern list.
template struct container::FieldWiring<std::shared_ptr<relationers::EventRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::GardenRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::GardenTaskRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::PlantRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::PlantTaskRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::PlantationRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::SeedProgramRelationer>>;
template struct container::FieldWiring<std::shared_ptr<relationers::UserRelationer>>;
