// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/hydrator_services.hpp"

// Explicit instantiation definition for the extern declaration in hydrator_services.hpp, so files
// that include the header do not instantiate PartWiring for this part themselves.
template struct container::PartWiring<container::HydratorServices>;

// One FieldWiring per hydrator pointer type, so Inject with its lookup, assign and
// private-instance paths is compiled here only.
template struct container::FieldWiring<std::shared_ptr<hydrators::EventHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::GardenHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::GardenTaskHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::PlantHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::PlantTaskHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::PlantationHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::SeedProgramHydrator>>;
template struct container::FieldWiring<std::shared_ptr<hydrators::UserHydrator>>;
