// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_garden.hpp"

// Single PartWiring definition for HtmlViewServicesGarden, one of the bases that HtmlViewServices
// combines.
template struct container::PartWiring<container::HtmlViewServicesGarden>;

// One FieldWiring per field of the garden part, four in all, in field order.
template struct container::FieldWiring<std::shared_ptr<html_views::EditGardenView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListGardensView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewGardenView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowGardenView>>;
