// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/mae_services_event.hpp"

template struct container::PartWiring<container::MaeServicesEvent>;

template struct container::FieldWiring<std::shared_ptr<mae::SeeEventsMae>>;
