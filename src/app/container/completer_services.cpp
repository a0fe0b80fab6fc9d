// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/completer_services.hpp"

// Explicit instantiation definition of the part's wiring. It is the single instantiation that the
// header's extern declaration points every includer to.
template struct container::PartWiring<container::CompleterServices>;

// One definition per completer field type, in list order, each matching an extern line in
// completer_services.hpp.
template struct container::FieldWiring<std::shared_ptr<completers::Completers>>;
template struct container::FieldWiring<std::shared_ptr<completers::GardenCompleter>>;
template struct container::FieldWiring<std::shared_ptr<completers::GardenTaskCompleter>>;
template struct container::FieldWiring<std::shared_ptr<completers::PlantCompleter>>;
template struct container::FieldWiring<std::shared_ptr<completers::PlantTaskCompleter>>;
template struct container::FieldWiring<std::shared_ptr<completers::PlantationCompleter>>;
template struct container::FieldWiring<std::shared_ptr<completers::SeedProgramCompleter>>;
template struct container::FieldWiring<std::shared_ptr<completers::UserCompleter>>;
