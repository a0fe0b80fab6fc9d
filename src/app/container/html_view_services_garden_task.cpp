// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_garden_task.hpp"

// Single PartWiring definition for the garden task views, matching the extern declaration in
// html_view_services_garden_task.hpp.
template struct container::PartWiring<container::HtmlViewServicesGardenTask>;

// One FieldWiring per field type of HtmlViewServicesGardenTask, four in all.
template struct container::FieldWiring<std::shared_ptr<html_views::EditGardenTaskView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListGardenTasksView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewGardenTaskView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowGardenTaskView>>;
