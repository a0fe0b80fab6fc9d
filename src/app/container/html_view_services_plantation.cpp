// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_plantation.hpp"

// Single PartWiring definition for HtmlViewServicesPlantation, which HtmlViewServices inherits.
template struct container::PartWiring<container::HtmlViewServicesPlantation>;

// One FieldWiring per plantation view field type, paired with the header's extern declarations.
template struct container::FieldWiring<std::shared_ptr<html_views::EditPlantationView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListPlantationsView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewPlantationView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowPlantationView>>;
