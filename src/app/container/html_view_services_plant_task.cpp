// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_plant_task.hpp"

// Single PartWiring definition for the plant task views, matching the extern declaration in their
// header.
template struct container::PartWiring<container::HtmlViewServicesPlantTask>;

// One FieldWiring per field type of HtmlViewServicesPlantTask, four in all.
template struct container::FieldWiring<std::shared_ptr<html_views::EditPlantTaskView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListPlantTasksView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewPlantTaskView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowPlantTaskView>>;
