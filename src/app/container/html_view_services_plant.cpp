// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_plant.hpp"

// Single PartWiring definition for HtmlViewServicesPlant, a base of HtmlViewServices.
template struct container::PartWiring<container::HtmlViewServicesPlant>;

// One FieldWiring per plant view field type, paired with the header's extern declarations.
template struct container::FieldWiring<std::shared_ptr<html_views::EditPlantView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListPlantsView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewPlantView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowPlantView>>;
