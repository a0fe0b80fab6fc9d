// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/show_presenter_services.hpp"

template struct container::PartWiring<container::ShowPresenterServices>;
