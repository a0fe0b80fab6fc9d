// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_tools.hpp"

// Single PartWiring definition for HtmlViewServicesTools, one of the bases that HtmlViewServices
// combines.
template struct container::PartWiring<container::HtmlViewServicesTools>;

// One FieldWiring instantiation for each of the four tools view types named here.
template struct container::FieldWiring<std::shared_ptr<html_views::DisplayWeatherForecastView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::OverviewStorageView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::SeePlannerView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::SeeRenewOrdersView>>;
