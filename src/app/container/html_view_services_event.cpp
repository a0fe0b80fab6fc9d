// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_event.hpp"

template struct container::PartWiring<container::HtmlViewServicesEvent>;

template struct container::FieldWiring<std::shared_ptr<html_views::SeeEventsView>>;
