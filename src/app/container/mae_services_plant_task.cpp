// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_plant_task.hpp"

// Explicit instantiation definition of PartWiring for MaeServicesPlantTask, the one that the
// extern declaration in the header refers to.
template struct container::PartWiring<container::MaeServicesPlantTask>;

// One FieldWiring per field type of MaeServicesPlantTask, seven in all, matching the extern list
// in the header line for line.
template struct container::FieldWiring<std::shared_ptr<mae::CreatePlantTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::DeletePlantTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::EditPlantTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ListPlantTasksMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::NewPlantTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::ShowPlantTaskMae>>;
template struct container::FieldWiring<std::shared_ptr<mae::UpdatePlantTaskMae>>;
