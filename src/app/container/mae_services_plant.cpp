// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_plant.hpp"

// Explicit instantiation definition for the extern declaration in mae_services_plant.hpp, so the
// PartWiring code for this list is compiled here once and not again in every includer.
template struct container::PartWiring<container::MaeServicesPlant>;

// Seven FieldWiring instantiations, one for each field type of MaeServicesPlant, in field order.
template struct container::FieldWiring<std::shared_ptr<mae::CreatePlantMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeletePlantMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditPlantMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListPlantsMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewPlantMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowPlantMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdatePlantMae>>;
