// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/handler_services.hpp"

// Single definition of PartWiring<HandlerServices>, paired with the extern declaration in
// handler_services.hpp.
template struct container::PartWiring<container::HandlerServices>;

// One FieldWiring instantiation per handler field type, nine in all, in the same order as
// TAVORO_HANDLER_SERVICES; handlers::Handlers is wired like every other entry.
template struct container::FieldWiring<std::shared_ptr<handlers::EventHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::GardenHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::GardenTaskHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::Handlers>>;
template struct container::FieldWiring<std::shared_ptr<handlers::PlantHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::PlantTaskHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::PlantationHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::SeedProgramHandler>>;
template struct container::FieldWiring<std::shared_ptr<handlers::UserHandler>>;
