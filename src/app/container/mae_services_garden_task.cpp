// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_garden_task.hpp"

// Explicit instantiation definition for PartWiring of the garden task mae part, paired with the
// extern declaration in its header.
template struct container::PartWiring<container::MaeServicesGardenTask>;

// Each line compiles FieldWiring<F>::Inject for one garden task mae pointer type, once, in this
// file.
template struct container::FieldWiring<std::shared_ptr<mae::CreateGardenTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeleteGardenTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditGardenTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListGardenTasksMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewGardenTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowGardenTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdateGardenTaskMae>>;
