// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_garden.hpp"

// Explicit instantiation definition matching the extern PartWiring declaration in
// mae_services_garden.hpp.
template struct container::PartWiring<container::MaeServicesGarden>;

// Compiles FieldWiring<F>::Inject once for each of the seven garden mae pointer types declared
// extern in the header.
template struct container::FieldWiring<std::shared_ptr<mae::CreateGardenMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeleteGardenMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditGardenMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListGardensMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewGardenMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowGardenMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdateGardenMae>>;
