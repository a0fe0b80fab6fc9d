// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_plantation.hpp"

// Explicit instantiation definition of PartWiring for MaeServicesPlantation; the header's extern
// declaration sends includers here for this code.
template struct container::PartWiring<container::MaeServicesPlantation>;

// Seven FieldWiring instantiations, one per field type of MaeServicesPlantation, kept in the same
// order as the header's extern list.
template struct container::FieldWiring<std::shared_ptr<mae::CreatePlantationMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeletePlantationMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditPlantationMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListPlantationsMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewPlantationMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowPlantationMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdatePlantationMae>>;
